/*
 * Reads PBN text in two passes. Scanner splits the text into raw games, each a list of tags with
 * the section tokens that follow them; it skips comments and ends a game at each empty line.
 * GameReader then turns each raw game into a PbnGame, filling its FinishedBoard from the tags and
 * recording a problem for any tag it cannot read instead of giving up on the game. ReadPbn runs
 * the two in order and hands each GameReader the game read just before it, so a "#" tag can take
 * that game's value. The small parsers return an empty optional for text they cannot read.
 */
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

#include "analysis/deal_text.h"
#include "analysis/pbn.h"
#include "analysis/play_replay.h"
#include "core/text_forms.h"

namespace karvane {

namespace {

// Vertical tab is not counted as blank, so it ends up inside a token.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// A tag with the tokens of its section (the lines after it up to the next tag).
struct RawTag {
  // The value as read, before any "#" is resolved.
  PbnTag Tag;
  // Tokens of the lines after the tag, such as calls or cards, kept as raw text for GameReader.
  std::vector<std::string> Section;
  // Written "#": the value of the same tag in the game before. An escaped "\#" is the text "#".
  bool Repeat = false;
};

// Problems here come from tag lines that broke off while scanning.
struct RawGame {
  std::vector<RawTag> Tags;
  std::vector<std::string> Problems;
};

// Splits the text into games of tags and section tokens: "%" lines, "{...}" and ";" comments are
// skipped, and an empty line outside a comment ends a game.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);  // a byte-order mark
  }

  // A "%" counts only in the first column, and a blank line is tested only at a line start. Tokens
  // that appear before the first tag of a game are dropped.
  PbnContents Run(bool lastGameMustEnd, std::vector<RawGame>& games) {
    PbnContents contents;
    bool lineStart = true;
    while (pos_ < text_.size()) {
      if (lineStart) {
        lineStart = false;
        // A directive or comment line; it is skipped without ending the game.
        if (text_[pos_] == '%') {
          SkipLine();
          lineStart = true;
          continue;
        }
        // A line of only blanks ends the game, but only when its '\n' is present; see
        // RestOfLineIsBlank.
        if (RestOfLineIsBlank()) {
          EndGame(games);
          SkipLine();
          lineStart = true;
          continue;
        }
      }
      const char c = text_[pos_];
      if (c == '\n') {
        ++pos_;
        lineStart = true;
      } else if (IsBlank(c)) {
        ++pos_;
      } else if (c == '{') {
        // Even a comment counts as content, so a comment after the last ended game marks the tail
        // incomplete when the last game must end.
        content_ = true;
        const std::size_t close = text_.find('}', pos_);
        // A brace comment may span lines, so an empty line inside it does not end a game. An
        // unclosed brace swallows the rest of the text.
        pos_ = close == std::string_view::npos ? text_.size() : close + 1;
      } else if (c == ';') {
        SkipLine();
        lineStart = true;
      } else if (c == '[') {
        content_ = true;
        ReadTag();
      } else {
        content_ = true;
        std::size_t end = pos_;
        while (end < text_.size() && !IsBlank(text_[end]) && text_[end] != '[' &&
               text_[end] != '{' && text_[end] != ';')
          ++end;
        const std::string token(text_.substr(pos_, end - pos_));
        if (!game_.Tags.empty()) game_.Tags.back().Section.push_back(token);
        pos_ = end;
      }
    }
    if (lastGameMustEnd) {
      // The game still open is not handed out at all. Its tags are dropped, and only the flag
      // tells the caller that something was cut off.
      contents.IncompleteTail = content_;
    } else {
      // Other programs' files may end without the empty line, so the open game is kept.
      EndGame(games);
    }
    return contents;
  }

 private:
  void SkipLine() {
    const std::size_t end = text_.find('\n', pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
  }

  // An empty line ends a game only once its line end is there: a file cut after the CR of the
  // empty line has not finished its last game.
  bool RestOfLineIsBlank() const {
    // A final line of blanks with no '\n' yields false, so with lastGameMustEnd that game stays
    // incomplete.
    for (std::size_t i = pos_; i < text_.size(); ++i) {
      if (text_[i] == '\n') return true;
      if (!IsBlank(text_[i])) return false;
    }
    return false;
  }

  void EndGame(std::vector<RawGame>& games) {
    // A stretch with no readable tag produces no game. That includes one whose tag lines all
    // failed, and their problems are lost with it.
    if (!game_.Tags.empty()) games.push_back(std::move(game_));
    game_ = {};
    content_ = false;
  }

  // [Name "value"] on one line; a tag that breaks off is reported and the rest of its line
  // skipped.
  void ReadTag() {
    // The position of the '[' is kept so that fail can quote the line and skip it.
    const std::size_t start = pos_;
    std::size_t i = pos_ + 1;
    const auto lineEnd = [&] { return i >= text_.size() || text_[i] == '\n'; };
    const auto fail = [&] {
      std::string_view line = text_.substr(start);
      line = line.substr(0, line.find('\n'));
      game_.Problems.push_back("A tag line cannot be read: " + std::string(line.substr(0, 60)));
      pos_ = start;
      SkipLine();
    };
    while (!lineEnd() && IsBlank(text_[i])) ++i;
    const std::size_t nameStart = i;
    // A name is letters, digits and '_'. Any other character stops it, and the check for '"' below
    // then fails unless blanks lead to the quote.
    while (!lineEnd() && (std::isalnum(static_cast<unsigned char>(text_[i])) || text_[i] == '_'))
      ++i;
    PbnTag tag;
    tag.Name = std::string(text_.substr(nameStart, i - nameStart));
    while (!lineEnd() && IsBlank(text_[i])) ++i;
    if (tag.Name.empty() || lineEnd() || text_[i] != '"') return fail();
    ++i;
    bool escaped = false;
    while (true) {
      if (lineEnd()) return fail();
      const char c = text_[i++];
      if (c == '"') break;
      // A backslash takes the next character literally, so "\"" gives a quote inside the value. A
      // backslash at the line end is kept, and the next pass fails the tag.
      if (c == '\\' && !lineEnd()) {
        escaped = true;
        tag.Value += text_[i++];
        continue;
      }
      tag.Value += c;
    }
    while (!lineEnd() && IsBlank(text_[i])) ++i;
    if (lineEnd() || text_[i] != ']') return fail();
    pos_ = i + 1;
    // Only an unescaped "#" repeats. "\#" has escaped set and stays the plain text "#".
    const bool repeat = tag.Value == "#" && !escaped;
    game_.Tags.push_back({std::move(tag), {}, repeat});
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  RawGame game_;
  bool content_ = false;  // something was read since the last game ended
};

std::string Upper(std::string_view text) { return UpperCase(text); }

// Strips the characters of IsBlank from both ends.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <typename T>
std::optional<T> Number(std::string_view text) {
  // Blanks are trimmed here, so callers can pass the text that follows an "NS"/"EW" prefix with
  // its space, such as " 420".
  text = Trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The text must be consumed whole. "12x" and "" are both rejected.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // "inf" and "nan" read as numbers; no score or matchpoint is either.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

std::optional<TSeat> SeatOf(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('^')) text.remove_prefix(1);  // an irregular declarer
  if (text.size() != 1) return std::nullopt;
  const std::size_t at = std::string_view("NESWnesw").find(text[0]);
  if (at == std::string_view::npos) return std::nullopt;
  // The letter's index in "NESWnesw" masked with 3 maps each lowercase letter to its uppercase
  // seat: 'w' at 7 gives 3, the same as 'W'.
  return static_cast<TSeat>(at & 3);
}

std::optional<TVulnerability> VulnerabilityOf(std::string_view text) {
  const std::string v = Upper(Trimmed(text));
  // The results 0..3 follow the order None, NS, EW, All used by PbnVulnerableText. An empty value
  // counts as none.
  if (v == "NONE" || v == "LOVE" || v == "-" || v.empty()) return 0;
  if (v == "NS" || v == "N-S") return 1;
  if (v == "EW" || v == "E-W") return 2;
  if (v == "ALL" || v == "BOTH") return 3;
  return std::nullopt;
}

// "4S", "3NT", "3N" with "X" or "XX" after it; the length read, 0 when it is no bid.
std::size_t ReadBid(std::string_view text, TCallCode& call, TDoubled& doubled) {
  // The returned length lets callers require that the bid fills the whole text or read what
  // follows it.
  if (text.size() < 2 || text[0] < '1' || text[0] > '7') return 0;
  const int level = text[0] - '0';
  const char s = static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])));
  const std::size_t strain = std::string_view("CDHSN").find(s);
  if (strain == std::string_view::npos) return 0;
  std::size_t at = 2;
  // A "T" is taken only after "N", so "3NT" and "3N" both read as no trump.
  if (strain == NoTrump && at < text.size() &&
      std::toupper(static_cast<unsigned char>(text[at])) == 'T')
    ++at;
  doubled = 0;
  // At most two "X" are read. In "4SXXX" the length is 4, the third X is left over, and ContractOf
  // then rejects the text.
  while (doubled < 2 && at < text.size() &&
         std::toupper(static_cast<unsigned char>(text[at])) == 'X') {
    ++doubled;
    ++at;
  }
  call = BidCode(level, static_cast<int>(strain));
  return at;
}

struct Contract {
  TCallCode Call = CallPass;
  TDoubled Doubled = 0;
};

std::optional<Contract> ContractOf(std::string_view text) {
  text = Trimmed(text);
  if (Upper(text) == "PASS") return Contract{};
  Contract contract;
  // ReadBid returns 0 for empty text, which would equal its size, so the empty check is what
  // rejects "".
  if (ReadBid(text, contract.Call, contract.Doubled) != text.size() || text.empty())
    return std::nullopt;
  return contract;
}

// A call token of the auction without its annotations ("1S!", "2H?").
std::optional<TCallCode> CallOf(std::string_view token) {
  while (!token.empty() && (token.back() == '!' || token.back() == '?')) token.remove_suffix(1);
  const std::string t = Upper(token);
  if (t == "PASS" || t == "P") return CallPass;
  if (t == "X" || t == "DBL" || t == "D") return CallDouble;
  if (t == "XX" || t == "RDBL" || t == "R") return CallRedouble;
  TCallCode call = CallPass;
  TDoubled doubled = 0;
  // A doubled bid inside one auction token, such as "1SX", is rejected; the double must be its own
  // token.
  if (ReadBid(token, call, doubled) == token.size() && doubled == 0) return call;
  return std::nullopt;
}

// A card token of the play: suit letter, then rank ("SA", "s10", "HT").
std::optional<CardWord> CardOf(std::string_view token) {
  while (!token.empty() && (token.back() == '!' || token.back() == '?')) token.remove_suffix(1);
  if (token.size() < 2) return std::nullopt;
  const TSuit suit =
      SuitFromLetter(static_cast<char>(std::toupper(static_cast<unsigned char>(token[0]))));
  // Only suit values up to Spades are accepted.
  if (suit > Spades) return std::nullopt;
  const std::string rank = Upper(token.substr(1));
  // "10" is read as ten in addition to the single-character ranks. A rank of 0 means the character
  // was not read.
  const TRank r = rank == "10" ? 10 : rank.size() == 1 ? RankFromChar(rank[0]) : 0;
  if (r == 0) return std::nullopt;
  return MakeCard(r, suit);
}

// Tokens that annotate a section rather than belong to it: note references "=1=" and NAGs "$12".
bool IsAnnotation(std::string_view token) {
  // A lone "=" or "==" is not an annotation, because a note reference needs at least three
  // characters.
  return token.starts_with('$') ||
         (token.size() >= 3 && token.front() == '=' && token.back() == '=');
}

bool AuctionIsOver(const std::vector<TCallCode>& calls) {
  const std::size_t n = calls.size();
  // Four or more calls are needed, so "P P P" is not over but "P P P P" (passed out) and "1S P P
  // P" are.
  if (n < 4) return false;
  return calls[n - 1] == CallPass && calls[n - 2] == CallPass && calls[n - 3] == CallPass;
}

// "NS 420", "EW -100" or a bare number; the value for North-South. A bare number is from
// bareSide's view.
std::optional<double> NorthSouthValue(std::string_view text, TSide bareSide) {
  text = Trimmed(text);
  // For "EW -100" the prefix gives the side EW, the number -100 becomes 100 for North-South, and
  // bareSide is ignored.
  const std::string head = Upper(text.substr(0, 2));
  TSide side = bareSide;
  if (head == "NS" || head == "EW") {
    side = head == "NS" ? NorthSouth : EastWest;
    text.remove_prefix(2);
  }
  const auto value = Number<double>(text);
  if (!value) return std::nullopt;
  return side == NorthSouth ? *value : -*value;
}

// A score as a whole number of points; nothing for one no contract can reach (which could not
// even be held in an integer).
std::optional<std::int32_t> PointsOf(const std::optional<double>& value) {
  // NaN fails the range test because every comparison with it is false. The range is checked
  // before the cast to int, so the cast is always in range. Fractions such as 420.5 are rejected.
  if (!value || !(*value >= -100000 && *value <= 100000) || *value != static_cast<int>(*value))
    return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

std::optional<ParContract> ParContractOf(std::string_view item) {
  item = Trimmed(item);
  // A par item is seats, a space, then the bid, for example "EW 5DX-2".
  const std::size_t space = item.find_first_of(" \t");
  if (space == std::string_view::npos) return std::nullopt;
  ParContract contract;
  for (const char c : Upper(item.substr(0, space))) {
    const auto seat = SeatOf(std::string_view(&c, 1));
    if (!seat) return std::nullopt;
    // One bit per seat: "EW" sets the bits of East and West.
    contract.Seats |= static_cast<std::uint8_t>(1u << *seat);
  }
  std::string_view rest = Trimmed(item.substr(space));
  const std::size_t read = ReadBid(rest, contract.Call, contract.Doubled);
  if (read == 0) return std::nullopt;
  rest.remove_prefix(read);
  // A bare bid or "=" means the contract makes exactly.
  if (rest.empty() || rest == "=") return contract;
  // For "5DX-2" the rest is "-2": the digits after the sign give 2, and the sign sends them to
  // Undertricks. Counts outside 0..13 are rejected.
  const auto tricks = Number<int>(rest.substr(1));
  if (!tricks || *tricks < 0 || *tricks > 13) return std::nullopt;
  if (rest.front() == '+') {
    contract.Overtricks = *tricks;
  } else if (rest.front() == '-') {
    contract.Undertricks = *tricks;
  } else {
    return std::nullopt;
  }
  return contract;
}

std::optional<std::vector<ParContract>> ParContractsOf(std::string_view text) {
  std::vector<ParContract> contracts;
  // "Pass" gives an empty list, which differs from the empty optional returned for unreadable
  // text.
  if (Upper(Trimmed(text)) == "PASS") return contracts;
  // Items split on ';' or ','. A trailing separator leaves only blank text, which ends the loop
  // without an empty item.
  while (!Trimmed(text).empty()) {
    const std::size_t end = text.find_first_of(";,");
    const auto contract = ParContractOf(text.substr(0, end));
    if (!contract) return std::nullopt;
    contracts.push_back(*contract);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return contracts;
}

class GameReader {
 public:
  // previous is the game read just before this one, or null for the first. It is used only during
  // Read.
  GameReader(RawGame raw, const PbnGame* previous) : raw_(std::move(raw)), previous_(previous) {}

  PbnGame Read() {
    // Problems from scanning come first, followed by those found while reading the tags.
    game_.Problems = std::move(raw_.Problems);
    for (auto& tag : raw_.Tags) {
      // "#" repeats the value of the same tag in the game before.
      if (tag.Repeat && previous_) {
        // If the previous game has no such tag, the value stays the literal "#".
        if (const std::string* value = previous_->Tag(tag.Tag.Name)) tag.Tag.Value = *value;
      }
      game_.Tags.push_back(tag.Tag);
    }
    FinishedBoard& b = game_.Board;
    b.Event = Value("Event");
    b.Date = Value("Date");
    // BoardKey, written by this program, wins over Board, which holds only the number.
    b.BoardKey = Find("BoardKey") ? Value("BoardKey") : Value("Board");
    b.Players = {Value("North"), Value("East"), Value("South"), Value("West")};
    b.DealText = Value("Deal");
    // A missing Dealer keeps the board's default; ReadAuction may still set it from the auction's
    // first seat.
    if (Find("Dealer")) ReadInto("Dealer", SeatOf(Value("Dealer")), b.Dealer);
    if (Find("Vulnerable"))
      ReadInto("Vulnerable", VulnerabilityOf(Value("Vulnerable")), b.Vulnerability);
    // The auction must be read before AuctionContract, because it may set the dealer that the
    // contract is worked out from.
    if (const RawTag* auction = Raw("Auction")) ReadAuction(*auction);
    // Without a Contract or Declarer tag, the auction tells them.
    const AuctionResult reached = AuctionContract(b.Dealer, b.Auction);
    // A Contract tag wins over the auction. When it is unreadable, the board keeps its default
    // contract rather than the one the auction reached.
    if (!Trimmed(Value("Contract")).empty()) {
      if (const auto contract = ContractOf(Value("Contract"))) {
        b.ContractCall = contract->Call;
        b.Doubled = contract->Doubled;
      } else {
        Problem("Contract");
      }
    } else {
      b.ContractCall = reached.ContractCall;
      b.Doubled = reached.Doubled;
    }
    if (!b.PassedOut()) {
      if (!Trimmed(Value("Declarer")).empty()) {
        ReadInto("Declarer", SeatOf(Value("Declarer")), b.Declarer);
      } else if (reached.ContractCall == b.ContractCall) {
        b.Declarer = reached.Declarer;
      } else {
        game_.Problems.push_back("The game names no declarer");
      }
      // Runs after the declarer is known, because an "NS"/"EW" prefix is judged against the
      // declarer's side.
      ReadResult();
    }
    // A bare Score number is read from the declarer's view. A passed-out board uses North-South.
    const TSide declarerSide = b.PassedOut() ? NorthSouth : SideOf(b.Declarer);
    if (Find("Score")) {
      if (const auto score = PointsOf(NorthSouthValue(Value("Score"), declarerSide))) {
        b.Score = *score;
      } else {
        Problem("Score");
      }
    }
    if (Find("ScoreMP"))
      ReadInto("ScoreMP", NorthSouthValue(Value("ScoreMP"), NorthSouth), b.Matchpoints);
    if (Find("ScorePercentage")) ReadPercentage();
    if (Find("OptimumScore")) ReadPar();
    // Play is read last, because it needs the declarer, the strain and the deal text.
    if (const RawTag* play = Raw("Play")) ReadPlay(*play);
    return std::move(game_);
  }

 private:
  // Searches the resolved tags, where "#" already holds the previous game's value. The first tag
  // of a name wins.
  const PbnTag* Find(std::string_view name) const {
    for (const auto& tag : game_.Tags) {
      if (tag.Name == name) return &tag;
    }
    return nullptr;
  }
  // Searches the raw tags, because only they carry the section tokens.
  const RawTag* Raw(std::string_view name) const {
    for (const auto& tag : raw_.Tags) {
      if (tag.Tag.Name == name) return &tag;
    }
    return nullptr;
  }
  std::string Value(std::string_view name) const {
    const PbnTag* tag = Find(name);
    return tag ? tag->Value : std::string();
  }
  void Problem(std::string_view name, std::string why = {}) {
    std::string text = "The " + std::string(name) + " tag cannot be read";
    if (const PbnTag* tag = Find(name)) text += ": \"" + tag->Value + "\"";
    if (!why.empty()) text += " (" + why + ")";
    game_.Problems.push_back(std::move(text));
  }
  template <typename T, typename U>
  void ReadInto(std::string_view name, const std::optional<U>& value, T& into) {
    if (value) {
      // Narrows the parsed value to the field's own type, for example a seat index into b.Dealer.
      into = static_cast<T>(*value);
    } else {
      Problem(name);
    }
  }

  void ReadResult() {
    if (!Find("Result") || Trimmed(Value("Result")).empty()) return;
    const std::string tag = Value("Result");
    std::string_view text = Trimmed(tag);
    const std::string head = Upper(text.substr(0, 2));
    bool otherSide = false;
    if (head == "NS" || head == "EW") {
      // A count given for the other side is turned round: "EW 4" with a North-South declarer gives
      // 13 - 4 = 9 tricks.
      otherSide = (head == "NS" ? NorthSouth : EastWest) != SideOf(game_.Board.Declarer);
      text.remove_prefix(2);
    }
    const auto tricks = Number<int>(text);
    if (!tricks || *tricks < 0 || *tricks > 13) return Problem("Result");
    game_.Board.DeclarerTricks = otherSide ? 13 - *tricks : *tricks;
  }

  void ReadPercentage() {
    const std::string tag = Value("ScorePercentage");
    std::string_view text = Trimmed(tag);
    const std::string head = Upper(text.substr(0, 2));
    const bool eastWest = head == "EW";
    if (head == "NS" || head == "EW") text.remove_prefix(2);
    const auto value = Number<double>(text);
    if (!value) return Problem("ScorePercentage");
    // Stored for North-South: "EW 60" gives 40. The value is not range-checked.
    game_.Board.MatchpointPercentage = eastWest ? 100 - *value : *value;
  }

  void ReadPar() {
    const auto score = PointsOf(NorthSouthValue(Value("OptimumScore"), NorthSouth));
    // An unreadable OptimumScore, or later an unreadable ParContract, leaves the board without
    // par.
    if (!score) return Problem("OptimumScore");
    ParResult par;
    par.Score = *score;
    if (Find("ParContract")) {
      const auto contracts = ParContractsOf(Value("ParContract"));
      if (!contracts) return Problem("ParContract");
      par.Contracts = *contracts;
    }
    game_.Board.Par = std::move(par);
  }

  void ReadAuction(const RawTag& tag) {
    FinishedBoard& b = game_.Board;
    // The tag's value names the seat of the first call.
    const auto first = SeatOf(tag.Tag.Value);
    if (!first) return Problem("Auction");
    if (!Find("Dealer")) b.Dealer = *first;
    // When both a Dealer tag and the auction are present, they must agree.
    if (*first != b.Dealer) return Problem("Auction", "it does not start with the dealer");
    std::vector<TCallCode> calls;
    for (const std::string& token : tag.Section) {
      // "-" and "+" are skipped as placeholders, and "*" ends the section.
      if (IsAnnotation(token) || token == "-" || token == "+") continue;
      if (token == "*") break;
      if (Upper(token) == "AP") {
        if (calls.size() < 4 || !AuctionIsOver(calls)) {
          // "AP" (all pass) pads with passes until the auction is over. After "1S X" three passes
          // are added; with no calls before it, four are added.
          do calls.push_back(CallPass);
          while (!AuctionIsOver(calls));
        }
        break;
      }
      const auto call = CallOf(token);
      // On a bad call the calls read so far are dropped, and the board keeps its default auction.
      if (!call) return Problem("Auction", "\"" + token + "\" is not a call");
      calls.push_back(*call);
    }
    b.Auction = std::move(calls);
  }

  // The section lists each trick in seat order from the opening leader; the play order follows
  // from each trick's winner, so the cards are replayed from the deal.
  void ReadPlay(const RawTag& tag) {
    FinishedBoard& b = game_.Board;
    const auto leader = SeatOf(tag.Tag.Value);
    if (!leader) return Problem("Play");
    if (b.PassedOut()) return Problem("Play", "there is no contract");
    // This check runs after the passed-out test, because NextSeat needs a declarer.
    if (*leader != NextSeat(b.Declarer))
      return Problem("Play", "the opening leader does not sit on declarer's left");
    std::string why;
    const auto deal = ReadDealText(b.DealText, &why);
    if (!deal || !IsFullDeal(*deal))
      return Problem("Play", deal ? "the deal is not a full deal" : "the deal: " + why);
    std::vector<std::optional<CardWord>> cells;
    for (const std::string& token : tag.Section) {
      if (IsAnnotation(token)) continue;
      if (token == "*") break;
      if (token == "-") {
        cells.push_back(std::nullopt);
        continue;
      }
      const auto card = CardOf(token);
      if (!card) return Problem("Play", "\"" + token + "\" is not a card");
      cells.push_back(card);
    }
    PlayReplay replay(*deal, b.Strain(), *leader);
    std::vector<PlayedCard> play;
    // Each group of four cells is one trick. The replay's Leader() gives who leads it, which is
    // the winner of the trick before.
    for (std::size_t first = 0; first < cells.size(); first += 4) {
      const TSeat trickLeader = replay.Leader();
      for (int k = 0; k < 4; ++k) {
        const TSeat seat = static_cast<TSeat>((trickLeader + k) & 3);
        // Each cell sits in its column by seat order from the opening leader L. In a trick led by
        // the seat two after L, the leader's card is in column 2.
        const std::size_t at = first + ((seat - *leader) & 3);
        // A "-" or a missing cell stops the play there. The tricks played so far are kept without
        // any problem being recorded.
        if (at >= cells.size() || !cells[at]) {
          b.Play = std::move(play);
          return;
        }
        const PlayedCard card{*cells[at], seat};
        // Cards are numbered from 1 in play order, and the replay checks each card against the
        // deal and the cards before it.
        if (std::string problem = replay.Play(card, static_cast<int>(play.size()) + 1);
            !problem.empty()) {
          // The cards played before the illegal one are kept, and the problem is recorded.
          b.Play = std::move(play);
          return Problem("Play", problem);
        }
        play.push_back(card);
      }
    }
    b.Play = std::move(play);
  }

  RawGame raw_;
  const PbnGame* previous_;
  PbnGame game_;
};

}  // namespace

// Returns the first tag with this name, which matches the search done while reading.
const std::string* PbnGame::Tag(std::string_view name) const {
  for (const auto& tag : Tags) {
    if (tag.Name == name) return &tag.Value;
  }
  return nullptr;
}

PbnContents ReadPbn(std::string_view text, bool lastGameMustEnd) {
  std::vector<RawGame> raw;
  PbnContents contents = Scanner(text).Run(lastGameMustEnd, raw);
  for (auto& game : raw) {
    // The pointer is used only inside Read, before the push_back that could move the vector's
    // elements.
    const PbnGame* previous = contents.Games.empty() ? nullptr : &contents.Games.back();
    contents.Games.push_back(GameReader(std::move(game), previous).Read());
  }
  return contents;
}

}  // namespace karvane
