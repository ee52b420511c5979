// Windows side of the platform layer. Inside the program all text is UTF-8;
// the system side speaks UTF-16, so every word crossing over is converted.
#include "platform/platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

std::string ToUtf8(const wchar_t* text, int length) {
  if (length <= 0) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

std::string ToUtf8(const std::wstring& text) {
  return ToUtf8(text.data(), static_cast<int>(text.size()));
}

// Strict conversion: false when the bytes are not valid UTF-8.
bool FromUtf8(const char* text, size_t length, std::wstring& out) {
  out.clear();
  if (length == 0) return true;
  int n = static_cast<int>(length);
  int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, n, nullptr, 0);
  if (size <= 0) return false;
  out.resize(static_cast<size_t>(size));
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, n, out.data(), size) == size;
}

// Length of the well-formed UTF-8 sequence at text[i], or 0 when the byte
// there does not start one (stray continuation byte, overlong form,
// surrogate, beyond U+10FFFF, cut short).
size_t ValidSequenceAt(const std::string& text, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) return 1;
  size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + len > text.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (size_t k = 2; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return len;
}

// Maps the case of valid UTF-8 runs through the system's linguistic casing
// (locale independent); bytes that are not valid UTF-8 pass unchanged.
std::string MapCase(const std::string& text, DWORD flag) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t start = i;
    size_t len = 0;
    while (i < text.size() && (len = ValidSequenceAt(text, i)) != 0) i += len;
    if (i > start) {
      std::wstring wide;
      std::string mapped;
      if (FromUtf8(text.data() + start, i - start, wide)) {
        int n = static_cast<int>(wide.size());
        DWORD flags = flag | LCMAP_LINGUISTIC_CASING;
        int size = LCMapStringEx(LOCALE_NAME_INVARIANT, flags, wide.data(), n, nullptr, 0,
                                 nullptr, nullptr, 0);
        if (size > 0) {
          std::wstring result(static_cast<size_t>(size), L'\0');
          LCMapStringEx(LOCALE_NAME_INVARIANT, flags, wide.data(), n, result.data(), size,
                        nullptr, nullptr, 0);
          mapped = ToUtf8(result);
        }
      }
      out += mapped.empty() ? text.substr(start, i - start) : mapped;
    }
    if (i < text.size()) out.push_back(text[i++]);  // an invalid byte: as it is
  }
  return out;
}

HANDLE g_console = nullptr;  // standard output, when it is a console
WORD g_saved_attributes = 0;
UINT g_saved_output_cp = 0;

void RestoreOutputCodePage() {
  if (g_saved_output_cp != 0) SetConsoleOutputCP(g_saved_output_cp);
}

}  // namespace

std::vector<std::string> CommandLineWords(int /*argc*/, char** /*argv*/) {
  // argv holds the words in the ANSI code page, where characters outside it
  // are lost; the wide command line keeps them.
  std::vector<std::string> words;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return words;
  for (int i = 0; i < count; ++i) words.push_back(ToUtf8(std::wstring(wide[i])));
  LocalFree(wide);
  return words;
}

std::string ExecutablePath() {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size()) return ToUtf8(buf.data(), static_cast<int>(n));
    if (buf.size() >= 32768) return {};  // longer than any Windows path
    buf.resize(buf.size() * 2);
  }
}

bool PrepareStdout() {
  // Binary mode: the program writes CR LF itself; text mode would make it
  // CR CR LF.
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
  if (g_console != nullptr) return true;
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (out == nullptr || out == INVALID_HANDLE_VALUE || !GetConsoleMode(out, &mode)) return false;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(out, &info)) g_saved_attributes = info.wAttributes;
  else g_saved_attributes = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
  g_console = out;
  // The text is UTF-8; the console shows it as such only with its output
  // code page set so. The console is shared with the shell that started us,
  // so its own code page comes back when the process ends.
  UINT cp = GetConsoleOutputCP();
  if (cp != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
    g_saved_output_cp = cp;
    std::atexit(RestoreOutputCodePage);
  }
  return true;
}

void SetConsoleColors(int foreground, int background) {
  if (g_console == nullptr) return;
  // The palette numbers are the console's own attribute bits.
  auto attributes = static_cast<WORD>(((background & 15) << 4) | (foreground & 15));
  SetConsoleTextAttribute(g_console, attributes);
}

void ResetConsoleColors() {
  if (g_console == nullptr) return;
  SetConsoleTextAttribute(g_console, g_saved_attributes);
}

std::string Utf8Lower(const std::string& text) { return MapCase(text, LCMAP_LOWERCASE); }
std::string Utf8Upper(const std::string& text) { return MapCase(text, LCMAP_UPPERCASE); }

bool IsLink(const std::filesystem::path& path) {
  const auto entry = path.has_filename() ? path : path.parent_path();
  const DWORD attributes = GetFileAttributesW(entry.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::optional<std::uint64_t> FileSystemOf(const std::filesystem::path& path) {
  const auto entry = path.has_filename() ? path : path.parent_path();
  if (GetFileAttributesW(entry.c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return 0;
}

std::error_code MoveReplacing(const std::filesystem::path& From, const std::filesystem::path& To) {
  if (MoveFileExW(From.c_str(), To.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return std::error_code();
  }
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

std::string EnvValue(const char* name) {
  std::wstring wide_name;
  if (!FromUtf8(name, std::char_traits<char>::length(name), wide_name)) return {};
  const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  const DWORD n = GetEnvironmentVariableW(wide_name.c_str(), value.data(), size);
  if (n == 0 || n >= size) return {};
  return ToUtf8(value.data(), static_cast<int>(n));
}

namespace {

std::string SystemMessage(DWORD error) {
  return std::system_category().message(static_cast<int>(error));
}

// 64-bit FNV-1a of the bytes, as 16 hexadecimal digits.
std::wstring HashText(const std::string& bytes) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  std::wstring out;
  for (int shift = 60; shift >= 0; shift -= 4) out += L"0123456789abcdef"[(h >> shift) & 15];
  return out;
}

}  // namespace

std::filesystem::path RealPath(const std::filesystem::path& folder, std::string& Why) {
  const std::wstring name = folder.empty() ? std::wstring(L".") : folder.wstring();
  HANDLE h = CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    Why = SystemMessage(GetLastError());
    return {};
  }
  std::wstring out(MAX_PATH, L'\0');
  DWORD n = GetFinalPathNameByHandleW(h, out.data(), static_cast<DWORD>(out.size()), 0);
  if (n >= out.size()) {
    out.resize(n);
    n = GetFinalPathNameByHandleW(h, out.data(), static_cast<DWORD>(out.size()), 0);
  }
  const DWORD error = GetLastError();
  CloseHandle(h);
  if (n == 0 || n >= out.size()) {
    Why = SystemMessage(error);
    return {};
  }
  out.resize(n);
  // The system answers in its long form: "\\?\C:\..." or "\\?\UNC\server\...".
  if (out.rfind(L"\\\\?\\UNC\\", 0) == 0) {
    out = L"\\\\" + out.substr(8);
  } else if (out.rfind(L"\\\\?\\", 0) == 0) {
    out = out.substr(4);
  }
  return std::filesystem::path(out);
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path real = RealPath(folder, why_);
  if (real.empty()) return;
  // Folder names ignore letter case; a mutex name may hold no "\" and at
  // most MAX_PATH characters, so the name carries a hash of the path.
  const std::wstring name = L"quorvel-build-" + HashText(Utf8Upper(ToUtf8(real.wstring())));
  // Global: one project built from two sessions also takes turns; Local
  // where the global namespace is closed to this process.
  HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Global\\" + name).c_str());
  if (mutex == nullptr) mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + name).c_str());
  if (mutex == nullptr) {
    why_ = SystemMessage(GetLastError());
    return;
  }
  // An abandoned mutex (its holder ended without releasing it) is owned now.
  const DWORD waited = WaitForSingleObject(mutex, INFINITE);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    why_ = SystemMessage(GetLastError());
    CloseHandle(mutex);
    return;
  }
  handle_ = reinterpret_cast<std::intptr_t>(mutex);
}

FolderLock::~FolderLock() {
  if (!Held()) return;
  HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

}  // namespace platform
