#include "generator/page_names.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include "generator/text.h"

namespace quorvel {

namespace {

// The refused page classes. A page class is UcFirst of the page's name, so
// only a name of one capital and no other can equal it. main.dart and every
// page import package:flutter/material.dart and every page file: a page
// class named like a name the generated code uses would hide it in its own
// page and make it ambiguous in every page that imports it; one named like
// any other name of material.dart makes each use of the page (main.dart's
// "home:", navigation in event code) an ambiguous import; one named like a
// dart:core type hides that type in every page. One table, a group per
// source, each sorted: looked up by binary search.

// The generated code: the page template, main.dart, the emitters' fixed
// text and what they call in the template's library and in Flutter. A unit
// test builds a page of every component type and main.dart from the
// shipped template and fails on a name of this kind that the table lacks.
// "Function" is a Dart built-in identifier, which may not name a class.
constexpr std::string_view kUsedByGeneratedCode[] = {
    "Alignment", "Axis", "Border", "Color", "Colors", "Column", "Container", "Directionality",
    "Divider", "Function", "Icon", "Icons", "Image", "Key", "List", "Locale", "Navigator",
    "Offstage", "Row", "Scaffold", "State", "String", "Switch", "Text", "Theme", "Widget",
};
static_assert(std::is_sorted(std::begin(kUsedByGeneratedCode), std::end(kUsedByGeneratedCode)));

// package:flutter/material.dart and what it re-exports (widgets, animation,
// painting, physics, parts of foundation, rendering, gestures, scheduler,
// services and dart:ui, package:characters, vector_math's Matrix4), besides
// those above. A name of these libraries not known to be kept out of the
// exports is refused as well: a refusal costs a rename, a clash a project
// that does not compile.
constexpr std::string_view kFlutter[] = {
    "Accumulator", "Action", "Actions", "Align", "Animatable", "Animation", "Autocomplete",
    "Badge", "Banner", "Baseline", "Brightness", "Builder", "Canvas", "Card", "Center",
    "Characters", "Checkbox", "Chip", "Clip", "Constraints", "Cubic", "Curve", "Curves",
    "Decoration", "Dialog", "Dismissible", "Drag", "Draggable", "Drawer", "Durations", "Easing",
    "Element", "Expanded", "Expansible", "Factory", "Feedback", "Flex", "Flexible", "Flow",
    "Focus", "Form", "Gradient", "Hero", "Ink", "Intent", "Interval", "Listenable", "Listener",
    "Localizations", "Magnifier", "Material", "Matrix4", "Notification", "Offset", "Opacity",
    "Orientation", "Overlay", "Padding", "Page", "Paint", "Path", "Placeholder", "Positioned",
    "Radio", "Radius", "Rect", "Route", "Router", "Sawtooth", "Scrollable", "Scrollbar",
    "Semantics", "Shader", "Shadow", "Shortcuts", "Simulation", "Size", "Slider", "Spacer",
    "Split", "Stack", "Step", "Stepper", "Tab", "Table", "Texture", "Threshold", "Ticker",
    "Title", "Tolerance", "Tooltip", "Transform", "Tween", "Typography", "Velocity", "View",
    "Viewport", "Visibility", "Wrap",
};
static_assert(std::is_sorted(std::begin(kFlutter), std::end(kFlutter)));

// dart:core, which every Dart library imports, besides List and String
// above; "Provisional" from older SDKs.
constexpr std::string_view kDartCore[] = {
    "Comparable", "Comparator", "Deprecated", "Duration", "Enum", "Error", "Exception",
    "Expando", "Finalizer", "Future", "Invocation", "Iterable", "Iterator", "Map", "Match",
    "Never", "Null", "Object", "Pattern", "Provisional", "Record", "Runes", "Set", "Sink",
    "Stopwatch", "Stream", "Symbol", "Type", "Uri",
};
static_assert(std::is_sorted(std::begin(kDartCore), std::end(kDartCore)));

constexpr std::span<const std::string_view> kNamesInUse[] = {
    kUsedByGeneratedCode,
    kFlutter,
    kDartCore,
};

bool IsNameInUse(const std::string& Class) {
  return std::any_of(std::begin(kNamesInUse), std::end(kNamesInUse), [&](auto group) {
    return std::binary_search(group.begin(), group.end(), Class);
  });
}

// An ASCII letter, then ASCII letters, digits, "_" or "$".
bool IsDartClassName(const std::string& name) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (name.empty() || !letter(name[0])) return false;
  return std::all_of(name.begin() + 1, name.end(), [&](char c) {
    return letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$';
  });
}

// Windows reserves its device names as file names, whatever extension
// follows: CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0-9 and LPT0-9.
bool IsDeviceName(const std::string& folded) {
  const std::string stem = folded.substr(0, folded.find('.'));
  for (const char* device : {"con", "prn", "aux", "nul", "conin$", "conout$"}) {
    if (stem == device) return true;
  }
  return stem.size() == 4 && (stem.compare(0, 3, "com") == 0 || stem.compare(0, 3, "lpt") == 0) &&
         stem[3] >= '0' && stem[3] <= '9';
}

}  // namespace

bool ValidPageName(const std::string& Name, const std::string& Folded) {
  if (Folded == "page" || IsDeviceName(Folded) || !IsPlainFileName(Name)) return false;
  const std::string Class = UcFirst(Name);
  return IsDartClassName(Class) && !IsNameInUse(Class);
}

}  // namespace quorvel
