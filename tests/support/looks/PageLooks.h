#pragma once

#include <QStringList>

struct DeviceKind;

// A device kind's window taken through its pages and tabs (PageTour) at a
// scale and in a theme chosen as a user chooses it, and looked at, at each
// stop, for what does not fit (PageFit), what cannot be read or seen
// (TextContrast, PictureContrast), a module page that shows nothing
// (BlankPage) and, in Japanese, a line wrapped inside a word
// (WrappedLines). Each line found names its stop.
struct PageLooks
{
    // The skin modes of the Theme page.
    enum Theme { Light = 0, Dark = 1 };
    // What of the window is looked at: the home page, the overview and the
    // device pages of the kind's device, or the software settings and the
    // main window's dialogs, which look the same over every device.
    enum Part { DevicePages, SettingsAndDialogs };
    // The languages a window is looked at in, by their row on the Language
    // page: as the window starts (English in the tests), or Japanese or
    // Korean chosen first, where a word left in English shows at once and
    // longer words than English ones must fit.
    enum Language { AsStarted = -1, Japanese = 3, Korean = 4 };

    QStringList misfits;
    QStringList unreadable;
    // Module pages that show the user nothing (BlankPage).
    QStringList blank;
    // Texts left in English in another language (UntranslatedText).
    QStringList untranslated;
    // What the tour could not reach.
    QStringList failures;

    static PageLooks of(const DeviceKind& kind, float scale, Theme theme, Part part, Language language = AsStarted);

    // For a test's _data function: the rows of a part on the kind of that
    // name, light at the default size and dark at the smallest scale the
    // software settings offer (fit is a matter of size, contrast of theme),
    // and light in Japanese at both sizes (words left in English, lines
    // wrapped inside a word) and, on the device pages, in Korean at the
    // default size (translations that do not fit).
    static void addRows(const QString& kind, Part part);
    // For the test function: its row looked at, and every line found
    // reported.
    static void verifyRow();
};
