/*
 * Loads the auction database of the chosen bidding system into an in-memory INI reader and splits
 * its stored lines into tokens. OpenSeqFile must run before ReadBoard, which copies one board's
 * section lines. SplitSequenceLine then breaks each line up, and its view form reuses one token
 * buffer across lines.
 */
#include "bidding/sequence_file.h"

#include "boards/options.h"

namespace karvane {

void SplitSequenceLine(std::string_view line, std::vector<std::string_view>& tokens) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  tokens.clear();
  std::size_t i = 0;
  while (i < line.size() && (blank(line[i]) || line[i] == ',')) ++i;
  while (i < line.size()) {
    std::size_t end = i;
    if (line[i] == '"') {
      end = line.find('"', i + 1);
      end = end == std::string_view::npos ? line.size() : end;
      tokens.push_back(line.substr(i + 1, end - i - 1));
      if (end < line.size()) ++end;
    } else {
      while (end < line.size() && line[end] != ',' && !blank(line[end])) ++end;
      tokens.push_back(line.substr(i, end - i));
    }
    i = end;
    while (i < line.size() && blank(line[i])) ++i;
    // Only one comma is taken per separator: "1S,,2H" gives "1S", then an empty token from the
    // second comma, then "2H".
    if (i < line.size() && line[i] == ',') {
      ++i;
      while (i < line.size() && blank(line[i])) ++i;
    }
  }
}

std::vector<std::string> SplitSequenceLine(std::string_view line) {
  std::vector<std::string_view> views;
  SplitSequenceLine(line, views);
  return std::vector<std::string>(views.begin(), views.end());
}

void SequenceFile::OpenSeqFile(const ResourceSource& source, std::uint8_t& bidSystemNo,
                               const MessageSink& sink, std::string_view fallbackMessage) {
  ResourceLines lines;
  // A system number outside the table (a damaged options file) reads as a missing resource.
  const std::string_view name =
      bidSystemNo < BiddingSystems.size() ? BiddingSystems[bidSystemNo].Resource : "";
  LoadTextResource(source, name, lines, sink);
  // A missing resource and an empty one both leave no lines. The fallback is index 0 even if that
  // also yields none, and then ReadBoard finds no boards.
  if (lines.empty()) {
    LoadTextResource(source, BiddingSystems[0].Resource, lines, sink);
    if (sink) sink(std::string(fallbackMessage));
    bidSystemNo = 0;
  }
  ini_ = TIniFile(lines);
}

void SequenceFile::ReadBoard(std::string_view boardKey, std::vector<std::string>& sequences) const {
  sequences.clear();
  ini_.ReadSectionValues(boardKey, sequences);
}

void RemoveScratchFiles(const std::filesystem::path& dataFolder) {
  std::error_code ec;
  std::filesystem::remove(dataFolder / "temp", ec);
  std::filesystem::remove(dataFolder / "temp.ini", ec);
}

}  // namespace karvane
