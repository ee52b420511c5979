// Entry point: one application object serves the command line's request.
#include "platform/console.h"
#include "platform/platform.h"
#include "quorvel/engine.h"

namespace {

int RunQuorvel(int argc, char** argv) {
  int status = 0;
  {
    quorvel::TEngine Application(platform::CommandLineWords(argc, argv),
                                 platform::ExecutablePath());
    status = Application.Run();
  }
  // Text that never reached standard output is a failure of the run.
  if (!console::Finish() && status == quorvel::kServed) status = quorvel::kOutputFailed;
  return status;
}

}  // namespace

#ifdef _WIN32
// The words come from the wide command line, not from these arguments.
int wmain(int, wchar_t**) { return RunQuorvel(0, nullptr); }
#else
int main(int argc, char** argv) { return RunQuorvel(argc, argv); }
#endif
