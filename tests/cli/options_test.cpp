// The command line: usage text, version, banner and the option check.
#include <gtest/gtest.h>

#include "cli_harness.h"

namespace quorvel::cli {
namespace {

// One row of the table: the words passed to the tool, the golden console text it must print, and
// the exit status it must end with. The title names the test instance.
struct OptionCase {
  const char* title;
  std::vector<std::string> args;
  const char* golden;  // below tests/cli/golden/options
  // In this table, 0 marks an accepted request and 2 marks a rejected option.
  int status;
};

// gtest calls this to show a failing case by its title instead of dumping the struct's bytes.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.title; }

class Options : public ::testing::TestWithParam<OptionCase> {};

// Every case gets the tool, the template and a project beside it, even cases that never name the
// project. So a request that started a build by mistake would leave a src folder and fail the last
// check.
TEST_P(Options, PrintsGoldenText) {
  const OptionCase& c = GetParam();
  Sandbox box("options");
  box.InstallTool();
  box.InstallTemplate();
  box.InstallProject("app.qvl", "app.qvl");
  const RunResult result = box.Run(c.args);
  // ExpectConsole compares the run's output with the golden file and its status with c.status.
  ExpectConsole(box, result, fs::path("golden") / "options" / c.golden, c.status);
  // Only a build touches the project's folder.
  EXPECT_FALSE(fs::exists(box / "src"));
}

// 300 letters is longer than 255, so the report_cut_to_255 case sees the option name shortened in
// the error line.
const std::string kLongName(300, 'a');

// Instances are named after their titles, so each title must be unique and a valid gtest name. The
// precedence cases show help winning over version, and version over build, in either order.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Options,
    ::testing::Values(
        OptionCase{"no_words", {}, "banner.txt", 0},
        OptionCase{"project_file_without_option", {"app.qvl"}, "banner.txt", 0},
        OptionCase{"help_short", {"-h"}, "help.txt", 0},
        OptionCase{"help_long", {"--help"}, "help.txt", 0},
        OptionCase{"version_short", {"-v"}, "version.txt", 0},
        OptionCase{"version_long", {"--version"}, "version.txt", 0},
        OptionCase{"unknown_letter", {"-x"}, "invalid_x.txt", 2},
        OptionCase{"unknown_long_name", {"--verbose"}, "invalid_verbose.txt", 2},
        OptionCase{"build_with_value", {"--build=app.qvl"}, "build_takes_no_argument.txt", 2},
        OptionCase{"bad_option_after_build", {"-b", "app.qvl", "-q"}, "invalid_q_at_3.txt", 2},
        OptionCase{"only_first_failure_reported", {"-x", "--verbose"}, "invalid_x.txt", 2},
        OptionCase{"capital_letter", {"-H"}, "invalid_H.txt", 2},
        OptionCase{"capital_long_name", {"--HELP"}, "invalid_HELP.txt", 2},
        OptionCase{"lone_hyphen", {"-"}, "invalid_hyphen.txt", 2},
        OptionCase{"lone_double_hyphen", {"--"}, "invalid_empty_name.txt", 2},
        OptionCase{"second_letter_of_group", {"-hx"}, "invalid_x.txt", 2},
        OptionCase{"grouped_letters_select_nothing", {"-hv"}, "banner.txt", 0},
        OptionCase{"blank_inside_group_passes", {"-h b"}, "banner.txt", 0},
        OptionCase{"help_beats_build", {"-b", "app.qvl", "-h"}, "help.txt", 0},
        OptionCase{"help_beats_version", {"-v", "-h"}, "help.txt", 0},
        OptionCase{"version_beats_build", {"-b", "app.qvl", "-v"}, "version.txt", 0},
        OptionCase{"long_forms_mixed", {"--build", "app.qvl", "--version"}, "version.txt", 0},
        OptionCase{"report_cut_to_255", {"--" + kLongName}, "invalid_long_cut.txt", 2}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.title); });

#ifndef _WIN32
// A letter outside ASCII is reported whole, not as one byte of its UTF-8
// form. (The Windows shell of std::system passes no UTF-8 arguments.)
TEST(OptionsUtf8, ReportsWholeCharacter) {
  // Only the tool is installed, since the option check fails before any template or project is
  // needed.
  Sandbox box("options utf8");
  box.InstallTool();
  const RunResult result = box.Run({"-\xC3\xA9"});
  ExpectConsole(box, result, "golden/options/invalid_e_acute.txt", 2);
}
#endif

}  // namespace
}  // namespace quorvel::cli
