/*
 * Runs a caller's writer on a QFile opened over the new file that writeFileAtomically names, and
 * turns a failed open or flush into an EInOutError thrown from inside that callback.
 */
#include "DeviceFile.h"

#include <QFile>

#include "AtomicFile.h"
#include "EInOutError.h"
#include "ModelFileNames.h"

namespace quarlo {

void ThrowCannotWrite(const QString& path, const QString& reason)
{
    QString message = QStringLiteral("Cannot write \"%1\"").arg(path);
    if (!reason.isEmpty())
        message += QStringLiteral(": ") + reason;
    throw EInOutError(message.toStdString());
}

void WriteThroughDevice(const QString& path, const std::function<void(QFile& file)>& write)
{
    writeFileAtomically(ModelFileName(path), [&](const std::string& newFile) {
        QFile file(WindowFileName(newFile));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ThrowCannotWrite(path, file.errorString());
        write(file);
        // error() also catches a write inside `write` that failed earlier and that a successful
        // final flush would not report.
        if (!file.flush() || file.error() != QFileDevice::NoError)
            ThrowCannotWrite(path, file.errorString());
    });
}

}  // namespace quarlo
