// Linked into the unit tests of the Windows build only: files open in binary
// mode by default, as on POSIX, so that console output a test captures
// through a file comes back with its CR LF as the program wrote it.
#include <fcntl.h>
#include <stdlib.h>

namespace {
const bool kBinaryFiles = (_fmode = _O_BINARY) != 0;
}  // namespace
