/*
 * Holds preferences as key/value string pairs in first-seen order, parsed from and written to a
 * text file of key=value lines. Load reads at most 1 MiB and passes the text to ReadText, which
 * stores each usable line through SetString. Save writes Text() atomically unless Load marked the
 * file unreadable. Typed getters parse the stored string on every call and fall back on anything
 * unrecognised, while setters store one fixed spelling. Values are escaped on writing and
 * unescaped on reading, so line breaks, backslashes and edge spaces survive a round trip.
 */
#include "boards/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/environment.h"

namespace karvane {

namespace {

// Larger files are not ours; only their start is read.
constexpr std::size_t MaxSettingsBytes = 1 << 20;

std::string_view Trim(std::string_view s) {
  // The line feed is left out because lines are already split on it. The carriage return is
  // included, so files with CRLF line ends read the same.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Escape(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  // Each character is handled once, so an escape produced here is never escaped again; Unescape
  // reverses each of these escapes.
  for (const char c : value) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  // Leading and trailing blanks would be trimmed on reading; keep them by escaping.
  if (!out.empty() && out.front() == ' ') out.replace(0, 1, "\\s");
  if (!out.empty() && out.back() == ' ') out.replace(out.size() - 1, 1, "\\s");
  return out;
}

std::string Unescape(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash that ends the value has nothing to escape and is kept as it stands.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    switch (value[++i]) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 's':
        out += ' ';
        break;
      case '\\':
        out += '\\';
        break;
      default:  // an unknown escape is taken as it stands
        out += '\\';
        out += value[i];
    }
  }
  return out;
}

// A tournament's name as part of a key: key characters stay, every other byte is %XX.
std::string PlaceKey(std::string_view tournament) {
  // The result passes IsValidKey's character test: "My Cup" becomes "place.My%20Cup". A name whose
  // key would exceed 200 characters fails IsValidKey, so SetPlace stores nothing for it and Place
  // finds nothing.
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string key(Settings::PlacePrefix);
  for (const char ch : tournament) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
    if (plain) {
      key += ch;
    } else {
      key += '%';
      key += Hex[c >> 4];
      key += Hex[c & 15];
    }
  }
  return key;
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus sign, so one is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole trimmed text must be a number: "12abc", an empty text and a value beyond the int
  // range all give nothing.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

bool Settings::IsValidKey(std::string_view key) {
  if (key.empty() || key.size() > 200) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == '%';
  });
}

void Settings::ReadText(std::string_view text) {
  entries_.clear();
  // A byte-order mark from an editor is not part of the first key.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    // A last line without a line feed is still read.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, eq));
    if (!IsValidKey(key)) continue;
    // SetString replaces an existing key in place, so for a repeated key the last value wins but
    // keeps the first occurrence's position.
    SetString(key, Unescape(Trim(line.substr(eq + 1))));
  }
}

std::string Settings::Text() const {
  // ReadText skips this leading comment line, so rereading the file adds no entry for it.
  std::string text = "# Karvane preferences\n";
  for (const auto& [key, value] : entries_) text += key + "=" + Escape(value) + "\n";
  return text;
}

std::string Settings::Load() {
  entries_.clear();
  unreadable_ = false;
  std::error_code ec;
  // A missing file leaves unreadable_ false, so a later Save may create the file.
  if (!std::filesystem::exists(file_, ec)) return {};
  std::ifstream in(file_, std::ios::binary);
  if (!in || std::filesystem::is_directory(file_, ec)) {
    unreadable_ = true;
    // The directory check covers an open that succeeded on a directory. errno may be zero after a
    // failed open, and EIO is reported in that case.
    return "Could not read \"" + file_.string() + "\": " + std::strerror(errno ? errno : EIO);
  }
  std::string text(MaxSettingsBytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  // A full buffer means the file may continue past it. If the first MiB holds no line feed at all,
  // nothing is read.
  if (text.size() == MaxSettingsBytes) {
    // A cut inside the last line would read it wrongly; drop that line.
    const auto lastBreak = text.rfind('\n');
    text.resize(lastBreak == std::string::npos ? 0 : lastBreak + 1);
  }
  ReadText(text);
  return {};
}

std::string Settings::Save() const {
  if (unreadable_) return "\"" + file_.string() + "\" could not be read, so it is left as it is";
  return WriteFileAtomically(file_, Text());
}

std::optional<std::string> Settings::Value(std::string_view key) const {
  // Keys match exactly, including case, unlike the INI reader's section names.
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [key](const auto& entry) { return entry.first == key; });
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

std::string Settings::String(std::string_view key, std::string_view fallback) const {
  const auto value = Value(key);
  return value ? *value : std::string(fallback);
}

bool Settings::Bool(std::string_view key, bool fallback) const {
  const auto value = Value(key);
  if (!value) return fallback;
  const std::string v = Lower(Trim(*value));
  if (v == "true" || v == "yes" || v == "on" || v == "1") return true;
  if (v == "false" || v == "no" || v == "off" || v == "0") return false;
  return fallback;
}

int Settings::Int(std::string_view key, int fallback, int low, int high) const {
  const auto value = Value(key);
  if (!value) return fallback;
  const auto number = ParseInt(*value);
  // Out-of-range values are not clamped: Int(key, 3, 1, 5) with "9" stored gives 3.
  if (!number || *number < low || *number > high) return fallback;
  return *number;
}

bool Settings::SetString(std::string_view key, std::string_view value) {
  if (!IsValidKey(key)) return false;
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [key](const auto& entry) { return entry.first == key; });
  // Updating in place keeps the key's position in the written file.
  if (it != entries_.end())
    it->second = std::string(value);
  else
    entries_.emplace_back(std::string(key), std::string(value));
  return true;
}

bool Settings::SetBool(std::string_view key, bool value) {
  return SetString(key, value ? "true" : "false");
}

bool Settings::SetInt(std::string_view key, int value) {
  return SetString(key, std::to_string(value));
}

bool Settings::Remove(std::string_view key) {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [key](const auto& entry) { return entry.first == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

ComputerPlay Settings::ComputerPlayMode() const {
  // Only "expert", in any case and with blanks around it allowed, selects Expert; a missing or
  // unknown value gives Classic.
  return Lower(Trim(String(ComputerPlayKey, ""))) == "expert" ? ComputerPlay::Expert
                                                              : ComputerPlay::Classic;
}

void Settings::SetComputerPlayMode(ComputerPlay mode) {
  SetString(ComputerPlayKey, mode == ComputerPlay::Expert ? "expert" : "classic");
}

BiddingMode Settings::Bidding() const {
  return Lower(Trim(String(BiddingKey, ""))) == "free" ? BiddingMode::Free : BiddingMode::Stored;
}

void Settings::SetBidding(BiddingMode mode) {
  SetString(BiddingKey, mode == BiddingMode::Free ? "free" : "stored");
}

bool Settings::LargeIndices() const { return Bool(LargeIndicesKey, false); }
void Settings::SetLargeIndices(bool on) { SetBool(LargeIndicesKey, on); }
bool Settings::FourColourDeck() const { return Bool(FourColourDeckKey, false); }
void Settings::SetFourColourDeck(bool on) { SetBool(FourColourDeckKey, on); }

std::optional<TournamentPlace> Settings::Place(std::string_view tournament) const {
  const auto value = Value(PlaceKey(tournament));
  if (!value) return std::nullopt;
  // "event,session,board": event and session from 0, board from 1.
  std::string_view rest = *value;
  int parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    const auto comma = rest.find(',');
    // The first two numbers must be followed by a comma and the third by none, so "0,1" and
    // "0,1,2,3" both read as nothing.
    if ((i < 2) == (comma == std::string_view::npos)) return std::nullopt;
    const auto number = ParseInt(rest.substr(0, comma));
    // Event and session may be 0 and the board must be at least 1; no upper bound is checked here.
    if (!number || *number < (i == 2 ? 1 : 0)) return std::nullopt;
    parts[i] = *number;
    rest = i < 2 ? rest.substr(comma + 1) : std::string_view();
  }
  return TournamentPlace{parts[0], parts[1], parts[2]};
}

void Settings::SetPlace(std::string_view tournament, const TournamentPlace& place) {
  SetString(PlaceKey(tournament), std::to_string(place.Event) + "," +
                                      std::to_string(place.Session) + "," +
                                      std::to_string(place.Board));
}

}  // namespace karvane
