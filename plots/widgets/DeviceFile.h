#pragma once

#include <QString>

#include <functional>

class QFile;

namespace quarlo {

// What a failed write of `path` raises: EInOutError "Cannot write "path": reason", or without
// a reason "Cannot write "path"".
[[noreturn]] void ThrowCannotWrite(const QString& path, const QString& reason = {});

// Replaces the file `path` by what `write` puts into the file it is given, open for writing,
// through a device of its own (a PDF writer, an SVG generator): the new file goes beside the
// target and is renamed over it only once it is complete and flushed, so the target is either
// the old file or the new one. ThrowCannotWrite when the file cannot be opened or flushed;
// what `write` throws passes on, the target as it was.
void WriteThroughDevice(const QString& path, const std::function<void(QFile& file)>& write);

}  // namespace quarlo
