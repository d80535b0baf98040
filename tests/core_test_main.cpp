// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the core tests: Qt Core only, no windows.
#include "testsupport.h"

#include <QCoreApplication>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No test reads the user's or the system's own catalogue.
    const clubdraw::testing::ScratchDataFolders noData;
    // Nor the user's settings: the windows keep what they are told there.
    const QTemporaryDir noSettings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(noSettings.path()));
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    clubdraw::testing::installTestLanguage();
    return RUN_ALL_TESTS();
}
