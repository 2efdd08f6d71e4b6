// Small file helpers shared by the files layer. None of them throws or prints; each reports
// failure through its result, and callers decide what a failure leaves behind.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tumbrix {

// The file's first maxBytes bytes (all of it by default), or nothing when it cannot be opened
// or read.
std::optional<std::string> ReadFileBytes(const std::string& path,
                                         std::size_t maxBytes = std::string::npos);
// Writes bytes from offset 0 without truncating: an older, longer file keeps its tail.
// Creates the file when it does not exist.
bool WriteInPlace(const std::string& path, const std::string& bytes);
// Overwrites one byte of an existing file.
bool WriteByteAt(const std::string& path, long offset, unsigned char value);
// Appends to the file, creating it when it does not exist.
bool AppendToFile(const std::string& path, const std::string& bytes);
// Replaces the whole file through a temporary file and a rename, so that a failed write
// leaves the old contents.
bool ReplaceFile(const std::string& path, const std::string& bytes);

// Names of the plain files in a folder, in byte order; empty when it cannot be listed.
std::vector<std::string> ListFiles(const std::string& folder);
// The name of the first plain file in the folder (byte order) equal to name without regard
// to letter case.
std::optional<std::string> FindFileNoCase(const std::string& folder, const std::string& name);

}  // namespace tumbrix
