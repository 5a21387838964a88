#pragma once

#include "ConfigurationMoves.h"

#include <QObject>
#include <QTest>

// Every move of the configuration (ConfigurationMoves) over a group of
// pages, as test functions: a test of a group derives from it, naming its
// pages. Each page ends showing what the device holds in the configuration
// the window names, and a change lands whole in one configuration.
class PageMovesTest : public QObject
{
    Q_OBJECT

public:
    explicit PageMovesTest(const ConfigurationMoves::Pages& pages)
        : m_pages(pages)
    {
    }

private slots:
    void init() { ConfigurationMoves::init(); }
    void cleanup() { m_moves.cleanup(); }
    void pageEndsWhereTheWindowSays_data() { ConfigurationMoves::addRows(m_pages); }
    void pageEndsWhereTheWindowSays() { runRows(&ConfigurationMoves::run); }
    void pageEndsWhereTheDeviceIsAfterCrossedSwitches_data() { ConfigurationMoves::addCrossingRows(m_pages); }
    void pageEndsWhereTheDeviceIsAfterCrossedSwitches() { runRows(&ConfigurationMoves::runCrossing); }
    void programActEndsWhereTheDeviceIs_data() { ConfigurationMoves::addActRows(m_pages); }
    void programActEndsWhereTheDeviceIs() { runRows(&ConfigurationMoves::runAct); }
    void noNameStandsOverTheValuesLeft_data() { ConfigurationMoves::addNamingRows(m_pages); }
    void noNameStandsOverTheValuesLeft() { runRows(&ConfigurationMoves::runNaming); }
    void aChangeIsStoredWhereItsWriteLanded_data() { ConfigurationMoves::addStoreRows(m_pages); }
    void aChangeIsStoredWhereItsWriteLanded() { runRows(&ConfigurationMoves::runStore); }
    void refusedReadShowsNothingOfAnother_data() { ConfigurationMoves::addRefusalRows(m_pages); }
    void refusedReadShowsNothingOfAnother() { runRows(&ConfigurationMoves::runRefusal); }
    void aRenamedConfigurationTakesItsFile_data() { ConfigurationMoves::addRenameRows(m_pages); }
    void aRenamedConfigurationTakesItsFile() { runRows(&ConfigurationMoves::runRename); }
    void aDeletedConfigurationTakesItsFile_data() { ConfigurationMoves::addDeleteRows(m_pages); }
    void aDeletedConfigurationTakesItsFile() { runRows(&ConfigurationMoves::runDelete); }
    void aChangeReachesItsFileThoughTheReadIsRefused_data() { ConfigurationMoves::addRefusedFollowRows(m_pages); }
    void aChangeReachesItsFileThoughTheReadIsRefused() { runRows(&ConfigurationMoves::runRefusedFollow); }

private:
    // A group with no page of a table's kind (no third configuration) has no
    // rows in it.
    void runRows(void (ConfigurationMoves::*rows)(const ConfigurationMoves::Pages&))
    {
        if (!QTest::currentDataTag())
            QSKIP("No page of this group has rows in this table");
        (m_moves.*rows)(m_pages);
    }

    const ConfigurationMoves::Pages& m_pages;
    ConfigurationMoves m_moves;
};
