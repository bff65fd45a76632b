#pragma once

#include <QApplication>
#include <QtTest>

// The main function of a GUI test that runs as a user whose numbers have a decimal comma. The
// locale is chosen before the application exists: constructing it makes Qt take the user's
// locale into the C library, as the program's start-up does.
#define QUARLO_DECIMAL_COMMA_TEST_MAIN(TestObject)      \
    int main(int argc, char* argv[])                    \
    {                                                   \
        qputenv("LC_ALL", "de_DE.UTF-8");               \
        QApplication application(argc, argv);           \
        TestObject test;                                \
        return QTest::qExec(&test, argc, argv);         \
    }
