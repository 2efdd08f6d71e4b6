// Small file helpers shared by the files layer. None of them throws or prints; each reports
// failure through its result, and callers decide what a failure leaves behind.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tumbrix {

// The first maxBytes bytes of a plain file (all of it by default), or nothing when it cannot
// be opened or read. Anything but a plain file (a folder, a pipe, a device) reads as nothing.
std::optional<std::string> ReadFileBytes(const std::string& path,
                                         std::size_t maxBytes = std::string::npos);

// Whether path names a plain file. Readers that open files through a library check this
// first: opening a pipe would wait for a writer that never comes.
bool IsPlainFile(const std::string& path);

// Every write below builds the new contents in a temporary file in the same folder, flushes it
// to the disk and renames it over the old file, so that a crash or a power cut at any moment
// leaves either the old file or the new one. A file that may not be written keeps its
// contents and the write fails.

// Writes bytes from offset 0 without truncating: an older, longer file keeps its tail.
// Creates the file when it does not exist.
bool WriteInPlace(const std::string& path, const std::string& bytes);
// Overwrites one byte of an existing file (a gap before it reads as zeros).
bool WriteByteAt(const std::string& path, long offset, unsigned char value);
// Appends to the file, creating it when it does not exist.
bool AppendToFile(const std::string& path, const std::string& bytes);
// Replaces the whole file.
bool ReplaceFile(const std::string& path, const std::string& bytes);

// Names of the plain files in a folder, in byte order; empty when it cannot be listed.
std::vector<std::string> ListFiles(const std::string& folder);
// The name of the first plain file in the folder (byte order) equal to name without regard
// to letter case.
std::optional<std::string> FindFileNoCase(const std::string& folder, const std::string& name);

}  // namespace tumbrix
