#include "LanguageManager.h"

#include "LanguageHandler.h"
#include "ResourceFont.h"

#include <QFont>
#include <QQmlEngine>
#include <QQuickView>

namespace {

struct OfferedLanguage
{
    const char* displayName; // UTF-8, in the language itself
    const char* code;
    // The packaged face of the letters the program's faces lack, which texts
    // in them fall back on; none where the desktop's faces serve. Large, so
    // registered only once such a text is about to show.
    const char* face;
    // Its bold, its own family as each of the program's faces is, which
    // texts in the program's bold and medium faces fall back on first.
    const char* boldFace;
};

// Pages draw bold texts in the first face and medium ones in the second
// (FontManager.qml's oppoSansB and oppoSansM). The Hangul face has no
// medium weight: beside medium Latin, its regular reads thin.
const char* const kProgramHeavyFaces[] = {":/Font/Inter-Bold.otf", ":/Font/Inter-Medium.otf"};

// Pages compare the display names "中文(简体)" and "日本語" with optLanguageName.
constexpr OfferedLanguage kLanguages[] = {
    {"中文(简体)", "zh_CN", nullptr, nullptr},
    {"English(United States)", "en_US", nullptr, nullptr},
    {"中文(繁体)", "zh_TW", nullptr, nullptr},
    {"日本語", "ja_JP", nullptr, nullptr},
    {"한국어", "ko_KR", ":/Font/TavixHangul-Regular.ttf", ":/Font/TavixHangul-Bold.ttf"},
};

// The bold is registered and named a substitute of the program's bold and
// medium faces before the regular face: registering a face empties the
// font caches, so no text keeps a face found before the substitute was
// named.
void registerFace(const OfferedLanguage& language)
{
    const QString bold = language.boldFace ? ResourceFont::family(QString::fromLatin1(language.boldFace)) : QString();
    if (!bold.isEmpty()) {
        for (const char* heavy : kProgramHeavyFaces)
            QFont::insertSubstitution(ResourceFont::family(QString::fromLatin1(heavy)), bold);
    }
    if (language.face)
        ResourceFont::family(QString::fromLatin1(language.face));
}

} // namespace

// Before a text in the language shows: its translation is about to load.
void LanguageManager::registerFacesOf(const QString& code)
{
    for (const OfferedLanguage& language : kLanguages) {
        if (code == QLatin1String(language.code))
            registerFace(language);
    }
}

LanguageManager::LanguageManager(QQuickView* view, ConfigEngine* config, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_langModel(new LanguageModel(this))
    , m_handler(new LanguageHandler(config, this))
{
    connect(m_handler, &LanguageHandler::languageChange, this, [this](const QString& code) {
        emit languageChange(code);
        if (m_view && m_view->engine())
            m_view->engine()->retranslate();
    });
    for (const OfferedLanguage& language : kLanguages)
        m_langModel->append(true, QString::fromUtf8(language.displayName), false, QLocale(language.code));
    loadLanguage();
}

// Whoever reads the list shows it, each name in its own letters.
LanguageModel* LanguageManager::langModel() const
{
    for (const OfferedLanguage& language : kLanguages)
        registerFace(language);
    return m_langModel;
}

void LanguageManager::setLangModel(LanguageModel* model)
{
    if (model == m_langModel)
        return;
    m_langModel = model;
    emit langModelChanged();
}

void LanguageManager::setOptLanguageIndex(int index)
{
    if (!m_langModel || index < 0 || index >= m_langModel->rowCount())
        return;
    checkRows([index](int row, const QString&) { return row == index; });
    const QString code = m_langModel->rows().at(index).locale.name();
    registerFacesOf(code);
    m_handler->setLanguage(code);
    emit optLanguageNameChanged();
}

int LanguageManager::optLanguageIndex() const
{
    if (!m_langModel)
        return 0;
    const QVector<LanguageModel::LanguageInfo>& rows = m_langModel->rows();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).checked)
            return row;
    }
    return 0;
}

QString LanguageManager::optLanguageName() const
{
    if (!m_langModel)
        return QString();
    for (const LanguageModel::LanguageInfo& info : m_langModel->rows()) {
        if (info.checked)
            return info.lang;
    }
    return QString();
}

void LanguageManager::loadLanguage()
{
    QString code = m_handler->language();
    if (code.isEmpty())
        code = QLocale(QLocale::system().language()).name();
    registerFacesOf(code);
    m_handler->setLanguage(code);
    reloadModel();
}

void LanguageManager::reloadModel()
{
    const QString code = m_handler->language();
    checkRows([&code](int, const QString& rowCode) { return rowCode == code; });
    emit optLanguageNameChanged();
}

// Rows are replaced one by one, so each view hears of its row.
void LanguageManager::checkRows(const std::function<bool(int row, const QString& code)>& checked)
{
    if (!m_langModel)
        return;
    for (int row = 0; row < m_langModel->rowCount(); ++row) {
        LanguageModel::LanguageInfo info = m_langModel->rows().at(row);
        info.checked = checked(row, info.locale.name());
        m_langModel->replace(row, info);
    }
}
