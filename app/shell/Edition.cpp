#include "Edition.h"

#include "BuildConstants.h"

#include <mutex>

namespace Edition {

namespace {

struct Held
{
    std::mutex lock;
    QString series;
};

Held& held()
{
    static Held edition;
    return edition;
}

} // namespace

QString series()
{
    const std::lock_guard<std::mutex> locker(held().lock);
    return held().series.isEmpty() ? ProductSeries : held().series;
}

bool isCybercafe()
{
    return series() == QLatin1String("Cybercafe");
}

void setForTest(const QString& series)
{
    const std::lock_guard<std::mutex> locker(held().lock);
    held().series = series;
}

} // namespace Edition
