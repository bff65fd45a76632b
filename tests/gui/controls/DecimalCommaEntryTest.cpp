/*
 * Checks, under a locale with a decimal comma, that a cell entry typed with a full stop is stored
 * as that number and shown as typed. It also checks that the entry is saved to the project file
 * with a full stop. Each test opens an example project in the table window fixture and closes it
 * afterwards.
 */
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>

#include "DecimalCommaMain.h"
#include "TableWindowFixture.h"

using namespace quarlo;
using namespace quarlo::test;

// A user whose locale writes numbers with a decimal comma: the program's start-up has made
// that the C library's locale too. Cell entries and the project file still use the full stop.
class DecimalCommaEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        isolateSettings();
        const std::lconv* numbers = std::localeconv();
        // The test is skipped unless the C library's decimal point is a comma, which needs such a
        // locale installed.
        if (numbers->decimal_point[0] != ',')
            QSKIP("no locale with a decimal comma installed");
        // Qt's default locale must agree with the C library's on the comma.
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }

    void init() { m_fixture.Open(QStringLiteral("driven-pile-clay-english.qv3d")); }
    void cleanup() { m_fixture.Close(); }

    void anEntryWithAFullStopIsStoredAndSavedAsTyped()
    {
        TableFormBase* form = m_fixture.Show(m_fixture.tables.TblAE2());
        typeInto(form->Grid(), 1, 0, QStringLiteral("1.5"));
        QVERIFY(form->ValidateCurrentCell());
        QCOMPARE(m_fixture.tables.TblAE2().Data(0, 1).AsFloat(), 1.5L);
        QCOMPARE(cellText(form->Grid(), 1, 0), QStringLiteral("1.5"));
        QTemporaryDir dir;
        // The project is saved into a temporary folder, which is removed when dir goes out of
        // scope.
        m_fixture.project->FileName = dir.filePath(QStringLiteral("comma.qv3d")).toStdString();
        m_fixture.project->SaveToFile();
        QFile saved(QString::fromStdString(m_fixture.project->FileName));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        // The typed value must appear with its full stop on a line ended by CR LF, and never in
        // its comma form.
        QVERIFY(text.contains("7.0607295E8 1.5\r\n"));
        QVERIFY(!text.contains("1,5"));
    }

private:
    TableWindowFixture m_fixture;
};

QUARLO_DECIMAL_COMMA_TEST_MAIN(DecimalCommaEntryTest)

#include "DecimalCommaEntryTest.moc"
