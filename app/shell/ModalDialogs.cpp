#include "ModalDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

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

    void information(const QString& title, const QString& text) override
    {
        QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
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
