#pragma once

#include <QStringList>

class Bench;

// A scene: the window and devices some actions share, set up once in a
// process of its own. A scene measured on its first use (a page opened for
// the first time since the program started) takes one process per run.
struct Scene
{
    const char* name;
    bool processPerRun;
    QStringList actions;
    // False when the scene could not be set up.
    bool (*run)(Bench& bench);
};

const QList<Scene>& scenes();

bool overviewScene(Bench& bench);
bool signInScene(Bench& bench);
bool switchingSignInScene(Bench& bench);
bool keyboardPageScene(Bench& bench);
bool mousePageScene(Bench& bench);
bool profileReadScene(Bench& bench);
bool pairingScene(Bench& bench);
bool keyboardPageOpenScene(Bench& bench);
bool keyboardHomeScene(Bench& bench);
bool mousePageOpenScene(Bench& bench);
bool pageVisitScene(Bench& bench);
bool customModePageOpenScene(Bench& bench);
bool customModeScene(Bench& bench);
bool sideLightScene(Bench& bench);
bool keyboardRemapPageScene(Bench& bench);
bool mouseParameterPageScene(Bench& bench);
bool configurationsScene(Bench& bench);
