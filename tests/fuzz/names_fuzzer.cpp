// "Namen.dat": any bytes give at most a name box's worth of names, each trimmed, not empty, on
// one line and no longer than a name can be. Adding a name stores it once, as one whole line
// at the end, and never touches what was there.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/codepage.h"
#include "files/player_names.h"
#include "fuzz_folder.h"

namespace tumbrix::fuzz {
namespace {

void CheckNames(const std::vector<std::string>& names) {
  Check(names.size() <= 1000, "more names than a list holds");
  for (const std::string& name : names) {
    const std::string bytes = Utf8ToCp1252(name);
    Check(!bytes.empty() && bytes.size() <= 255, "an empty or over-long name");
    Check(bytes.front() != ' ' && bytes.back() != ' ', "a name with surrounding spaces");
    Check(bytes.find_first_of("\r\n") == std::string::npos, "a name across lines");
  }
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names) {
    if (FoldCase(n) == FoldCase(name)) return true;
  }
  return false;
}

}  // namespace
}  // namespace tumbrix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tumbrix;
  using namespace tumbrix::fuzz;
  static FuzzFolder folder;
  folder.Clear();
  const std::string old(reinterpret_cast<const char*>(data), size);
  folder.Write("Namen.dat", old);

  const std::vector<std::string> names = ReadPlayerNames(folder.AppPath());
  CheckNames(names);

  // A name already stored leaves the file as it is.
  if (!names.empty()) {
    std::string again = "  " + names.back() + " ";
    AddPlayerName(folder.AppPath(), again);
    Check(again == names.back(), "the name was not trimmed in place");
    Check(folder.Read("Namen.dat") == old, "a stored name was stored again");
  }

  // A new name goes at the end, on a line of its own, or nowhere when the list is full.
  std::string fresh = "Fuzz " + std::to_string(size);
  const bool known = Holds(names, fresh);
  AddPlayerName(folder.AppPath(), fresh);
  const std::string now = folder.Read("Namen.dat");
  Check(now.compare(0, old.size(), old) == 0, "adding a name changed the names before it");
  const std::string added = now.substr(old.size());
  const bool ended = old.empty() || old.back() == '\n';
  Check(added.empty() || added == (ended ? "" : "\r\n") + fresh + "\r\n",
        "a name was not appended as one whole line");
  const std::vector<std::string> after = ReadPlayerNames(folder.AppPath());
  CheckNames(after);
  Check(known || added.empty() || Holds(after, fresh), "an added name does not read back");
  Check(!known || added.empty(), "a stored name was stored again");
  folder.CheckOnly({"Namen.dat"});
  return 0;
}
