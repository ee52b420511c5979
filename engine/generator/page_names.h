// Which names a page may take. A page's name is both a file name in
// lib/pages and, through UcFirst, the name of a Dart class that main.dart
// and every other page import.
#pragma once

#include <string>

namespace quorvel {

// True when Name may name a page: UcFirst(Name) is a Dart class name (an
// ASCII letter, then ASCII letters, digits, "_" or "$") that is none of the
// names the generated code uses or package:flutter/material.dart or
// dart:core exports, and the page file stays a plain file of lib/pages on
// every file system: not the template "page.dart" nor a Windows device, in
// any letter case. Folded: Name lower-cased.
bool ValidPageName(const std::string& Name, const std::string& Folded);

}  // namespace quorvel
