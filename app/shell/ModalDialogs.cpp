#include "ModalDialogs.h"

#include "WindowNotices.h"

#include <QFileDialog>

namespace {

class PlatformDialogs : public ModalDialogs
{
public:
    QString existingFolder(const QString& title, const QString& startFolder) override
    {
        return QFileDialog::getExistingDirectory(nullptr, title, startFolder,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    }

    QString openFileName(const QString& title, const QString& startFolder, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(nullptr, title, startFolder, filter);
    }

    void information(const QString& title, const QString& text, QObject* context,
                     const std::function<void()>& then) override
    {
        WindowNotices::instance().show(title, text, context, then);
    }

    void question(const QString& title, const QString& text, QObject* context,
                  const std::function<void(bool)>& then) override
    {
        WindowNotices::instance().ask(title, text, context, then);
    }
};

ModalDialogs* s_installed = nullptr;

} // namespace

ModalDialogs* ModalDialogs::instance()
{
    static PlatformDialogs platform;
    return s_installed ? s_installed : &platform;
}

void ModalDialogs::install(ModalDialogs* dialogs)
{
    s_installed = dialogs;
}
