#pragma once

#include "platform/clock/clock.h"
#include "platform/display/node.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmora {

/// A Qt application with no display, a virtual clock and a fresh data folder, for tests of the platform alone.
class PlatformTest : public ::testing::Test {
protected:
    PlatformTest() {
        if (!QCoreApplication::instance()) {
            static int count = 1;
            static char name[] = "platform_tests";
            static char* arguments[] = {name, nullptr};
            qputenv("QT_QPA_PLATFORM", "offscreen");
            new QApplication(count, arguments);
        }
        useClock(clock);
    }

    ~PlatformTest() override {
        stage.clear();
        Node::destroyRemoved();
    }

    /// Lets time pass, and destroys what was removed meanwhile, as the event loop would.
    void run(qint64 ms) {
        clock.advance(ms, [] {
            QCoreApplication::processEvents();
            Node::destroyRemoved();
        });
    }

    VirtualClock clock{QDateTime(QDate(2026, 5, 1), QTime(10, 0))};
    QTemporaryDir data;
    Node stage{QRectF(0, 0, 800, 480)};
};

} // namespace velmora
