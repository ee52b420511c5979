// Container, row, grid and column: the failures that decide what stays in
// the page's accumulators, and how list keys count their elements. Their
// golden texts are cases below data/emit.
#include <gtest/gtest.h>

#include <string>

#include "generator/generator.h"
#include "generator/json.h"
#include "emitter_harness.h"
#include "text_compare.h"

namespace quorvel {
namespace {

#ifndef QUORVEL_MACOS_FEATURES

// One layout component and the four texts it must leave. The name in `what` shows up in the trace,
// and `expected` is turned into CR LF texts before it is compared. These cases are built only when
// QUORVEL_MACOS_FEATURES is not defined.
struct FailureCase {
  const char* what;
  const char* json;
  Outputs expected;  // written with "\n"
};

// The props block that the container named box appends to DefineVars. Only the "without child"
// case expects it. The blank after "hide: false," is part of the expected text, the same as in the
// props rows of the other emitters.
const std::string kContainerProps =
    "    /* begin box */\n"
    "    ContainerProp box = ContainerProp(\n"
    "        hide: false, \n"
    "        borderRadius: '0',\n"
    "        border: '1',\n"
    "        bgColor: Colors.white,\n"
    "        borderColor: Colors.black,\n"
    "        padding: '0',\n"
    "        width: '10',\n"
    "        height: '10',\n"
    "        margin: '0',\n"
    "    );\n"
    "    /* end box */\n";

// The child below would leave its children list in InitVars if it were
// rendered.
#define TELLTALE_CHILD R"({ "type" : "row", "name" : "kid", "children" : [] })"

// Every case fails, so the widget text is the error comment that quotes the component's JSON. The
// cases differ only in what stays behind. In the first case, the row has no "hide". Its children
// are still rendered first: "null" becomes "null ,", and kid appends its own empty list before r's
// list. Both lists stay in InitVars even though r fails afterwards.
const FailureCase kFailures[] = {
    {"a row without hide keeps its children list and its children's side outputs",
     R"({ "type" : "row", "name" : "r", "children" : ["null", )" TELLTALE_CHILD R"(] })",
     {R"(/** error: '{ "type" : "row", "name" : "r", "children" : ["null", { "type" : "row", "name" : "kid", "children" : [] }] }' **/)",
      "", "    kid.children = [    ];\n"
          "    r.children = [null ,\n"
          "\n"
          R"(/** error: '{ "type" : "row", "name" : "kid", "children" : [] }' **/)" "\n"
          "    ];\n",
      ""}},
    {"a grid that fails on its last key keeps only its children list",
     R"({ "type" : "grid", "name" : "g", "children" : [], "hide" : false, "padding" : "0",
          "margin" : "0", "bgColor" : "c", "border" : "0", "borderColor" : "c", "column" : 2,
          "childAspectRatio" : 1 })",
     {R"(/** error: '{ "type" : "grid", "name" : "g", "children" : [], "hide" : false, "padding" : "0", "margin" : "0", "bgColor" : "c", "border" : "0", "borderColor" : "c", "column" : 2, "childAspectRatio" : 1 }' **/)",
      "", "    g.children = [    ];\n", ""}},
    {"a column whose hide is JSON null keeps only its children list",
     R"({ "type" : "column", "name" : "c", "children" : [], "hide" : null })",
     {R"(/** error: '{ "type" : "column", "name" : "c", "children" : [], "hide" : null }' **/)",
      "", "    c.children = [    ];\n", ""}},
    {"a row without children appends nothing",
     R"({ "type" : "row", "name" : "r", "hide" : false })",
     {R"(/** error: '{ "type" : "row", "name" : "r", "hide" : false }' **/)", "", "", ""}},
    {"a row without name renders no child",
     R"({ "type" : "row", "children" : [)" TELLTALE_CHILD R"(] })",
     {R"(/** error: '{ "type" : "row", "children" : [{ "type" : "row", "name" : "kid", "children" : [] }] }' **/)",
      "", "", ""}},
    {"a container without child keeps its props block and context line",
     R"({ "type" : "container", "name" : "box", "hide" : false, "borderRadius" : "0",
          "border" : "1", "bgColor" : "Colors.white", "borderColor" : "Colors.black",
          "padding" : "0", "width" : "10", "height" : "10", "margin" : "0" })",
     {R"(/** error: '{ "type" : "container", "name" : "box", "hide" : false, "borderRadius" : "0", "border" : "1", "bgColor" : "Colors.white", "borderColor" : "Colors.black", "padding" : "0", "width" : "10", "height" : "10", "margin" : "0" }' **/)",
      kContainerProps, "", "    box.context = context;\n"}},
    {"a container without margin appends nothing and renders no child",
     R"({ "type" : "container", "name" : "box", "hide" : false, "borderRadius" : "0",
          "border" : "1", "bgColor" : "c", "borderColor" : "c", "padding" : "0",
          "width" : "10", "height" : "10", "child" : )" TELLTALE_CHILD R"( })",
     {R"(/** error: '{ "type" : "container", "name" : "box", "hide" : false, "borderRadius" : "0", "border" : "1", "bgColor" : "c", "borderColor" : "c", "padding" : "0", "width" : "10", "height" : "10", "child" : { "type" : "row", "name" : "kid", "children" : [] } }' **/)",
      "", "", ""}},
};

// Render uses a new generator over a new MemoryStore for each case, so the accumulators hold only
// this component's output and no earlier case leaks into a later one.
TEST(LayoutFailure, WhatStaysInTheAccumulators) {
  for (const auto& c : kFailures) {
    SCOPED_TRACE(c.what);
    // Crlf turns the "\n" line ends of the table into the CR LF ends the generator writes. Without
    // it, every non-empty expected text would differ.
    const Outputs expected{Crlf(c.expected.widget), Crlf(c.expected.define_vars),
                           Crlf(c.expected.init_vars), Crlf(c.expected.last_define)};
    ExpectOutputs(expected, Render(c.json));
  }
}

// Only the children list matters here: the row stops at "hide", right after
// appending it.
TEST(LayoutChildren, ObjectsCountTheirValuesScalarsCountNothing) {
  // `children` is the JSON text that becomes the row's "children" value, and `init_vars` is the
  // InitVars text expected after rendering.
  struct Case {
    const char* children;
    const char* init_vars;
  } cases[] = {
      {R"({ "a" : "null", "b" : { "type" : "chart" } })",
       "    r.children = [null ,\n\n/** error: chart not compatiable  **/\n    ];\n"},
      {R"("null")", "    r.children = [    ];\n"},
      {"42", "    r.children = [    ];\n"},
      {"true", "    r.children = [    ];\n"},
      {"null", "    r.children = [    ];\n"},
  };
  // An object as children renders each of its values in order: the "null" string gives "null ,"
  // and the chart gives its error comment. A string, number, flag or JSON null gives an empty list
  // with nothing in it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.children);
    // The row has a name but no "hide", so it appends its children list and then fails. InitVars
    // therefore holds only that list.
    const std::string json =
        std::string(R"({ "type" : "row", "name" : "r", "children" : )") + c.children + " }";
    EXPECT_SAME_TEXT(Crlf(c.init_vars), Render(json).init_vars);
  }
}

#endif

}  // namespace
}  // namespace quorvel
