/*
 * Writes a saved game as a list of records and reads it back, checking as it goes. A record is a
 * padded key, a colon, the value's length, a colon and the value: "NSTATES :1:3" holds the value
 * 3. read_savefile checks the first record itself, then feeds a Reader until it wants no more, and
 * finish makes the last check. The key tables serve both directions.
 */
#include "core/savefile.h"

#include "core/bytes.h"
#include "core/scanner.h"

#include <fmt/core.h>

#include <algorithm>
#include <istream>
#include <ostream>

namespace corvinta {
namespace {

constexpr std::string_view COLLECTION = "Brannock";
constexpr std::string_view VERSION = "1";
// No key may be longer, since read_record expects the colon right after this many characters.
constexpr int KEY_WIDTH = 8;

/// Far beyond any real value, and small enough for its bits to be counted in an int.
constexpr int MAX_LENGTH = 1 << 27;

constexpr Error ENDED_EARLY("Saved data ended unexpectedly");
constexpr Error MALFORMED("Data was incorrectly formatted for a saved game file");

struct TextKey {
    std::string_view key;
    std::optional<std::string> SaveFile::*text;
};

/// In the order in which they are written.
constexpr std::array<TextKey, 5> IDENTITY_KEYS{{
    {"PARAMS", &SaveFile::params},
    {"CPARAMS", &SaveFile::cparams},
    {"SEED", &SaveFile::seed},
    {"DESC", &SaveFile::desc},
    {"PRIVDESC", &SaveFile::privdesc},
}};

struct StepKey {
    MoveType type;
    std::string_view key, past_key;
};

constexpr std::array<StepKey, 3> STEP_KEYS{{
    {MoveType::MOVE, "MOVE", "PASTMOVE"},
    {MoveType::SOLVE, "SOLVE", "PASTSOLV"},
    {MoveType::RESTART, "RESTART", "PASTREST"},
}};

// NEWGAME has no row in the table, so the search would come back with its end.
const StepKey& keys_of(const Step& step) {
    CORVINTA_ASSERT(step.movetype != MoveType::NEWGAME);
    return *std::ranges::find(STEP_KEYS, step.movetype, &StepKey::type);
}

// The scrambling counts in bits, hence 8 for each byte. Hex then turns bytes of any value into
// plain characters, at twice the length. reveal undoes the two steps in reverse order.
std::string hide(std::string_view text) {
    Bytes bytes(text.begin(), text.end());
    obfuscate_bitmap(bytes, 8 * isize(bytes), Scramble::encode);
    return bin2hex(bytes);
}

std::string reveal(std::string_view hex) {
    Bytes bytes = hex2bin(hex, isize(hex) / 2);
    obfuscate_bitmap(bytes, 8 * isize(bytes), Scramble::decode);
    return {bytes.begin(), bytes.end()};
}

struct Record {
    std::string key, value;
};

/// The text grows as the data arrives, so a false length costs nothing.
Result<std::string> read_text(std::istream& in, std::int64_t length) {
    std::string text;
    for (char c = 0; isize(text) < length; text += c) {
        if (!in.get(c))
            return ENDED_EARLY;
        if (isize(text) == MAX_LENGTH)
            return MALFORMED;
    }
    return text;
}

Result<Record> read_record(std::istream& in) {
    // Line breaks between records are optional, while a value is read by its length and may
    // contain them.
    while (in.peek() == '\n' || in.peek() == '\r')
        in.ignore();

    const Result<std::string> head = read_text(in, KEY_WIDTH + 1);
    if (!head)
        return head.error();
    if (head->back() != ':')
        return MALFORMED;

    std::int64_t length = 0;
    for (char c = 0;;) {
        if (!in.get(c))
            return ENDED_EARLY;
        if (c == ':')
            break;
        if (!is_digit(c))
            return MALFORMED;
        // Stops growing at one more than MAX_LENGTH, however many digits follow, so the sum cannot
        // overflow and read_text still gets a length that it refuses.
        length = std::min(10 * length + (c - '0'), widen(MAX_LENGTH) + 1);
    }

    Result<std::string> value = read_text(in, length);
    if (!value)
        return value.error();
    // A short key ends at its padding and a full one at the colon, which was checked above, so the
    // search finds an end.
    return Record{head->substr(0, head->find_first_of(" :")), std::move(*value)};
}

/// Gathers the records that follow the first.
class Reader {
public:
    explicit Reader(std::string_view game_name) : game_name_(game_name) {}

    // Reading ends once the count, the position and the counted steps are there; past steps play
    // no part, and what follows in the stream is left unread. The count is tested first because
    // the last test reads it.
    [[nodiscard]] bool wants_more() const {
        return !nstates_ || statepos_ < 0 || isize(file_.steps) < *nstates_ - 1;
    }

    Error take(const Record& record) {
        const auto& [key, value] = record;
        // A VERSION or GAME that matches goes on down the chain to take_step, which ignores it as
        // an unknown key.
        if (key == "VERSION" && value != VERSION)
            return Error("Cannot handle this version of the saved game file format");
        if (key == "GAME" && value != game_name_)
            return Error("Save file is from a different game");
        if (key == "NSTATES")
            return take_count(to_int(value));

        if (key == "STATEPOS")
            statepos_ = to_int(value);
        else if (key == "AUXINFO")
            file_.auxinfo = reveal(value);
        else if (key == "UI")
            file_.ui = value;
        else if (key == "TIME")
            file_.time = to_real(value);
        else if (const auto* text = std::ranges::find(IDENTITY_KEYS, key, &TextKey::key);
                 text != IDENTITY_KEYS.end())
            file_.*text->text = value;
        else
            return take_step(record);
        return {};
    }

    // To be called once, after wants_more has turned false: it reads the count unchecked and moves
    // the file out. Positions start at 1, so 3 states allow 1 to 3.
    Result<SaveFile> finish() {
        if (statepos_ < 1 || statepos_ > *nstates_)
            return Error("Game position in save file is out of range");
        file_.statepos = statepos_;
        return std::move(file_);
    }

private:
    Error take_count(int nstates) {
        if (nstates < 1)
            return Error("Number of states in save file was negative");
        if (nstates_)
            return Error("Two state counts provided in save file");
        if (nstates > History::CAPACITY)
            return Error("Number of states in save file was too large");
        nstates_ = nstates;
        return {};
    }

    /// A record that is no step either is from a later version, and is ignored.
    Error take_step(const Record& record) {
        for (const auto& [type, key, past_key] : STEP_KEYS) {
            if (record.key == past_key)
                file_.past.push_back({type, record.value});
            if (record.key != key)
                continue;
            // The count has to come before the steps because it limits them: 3 states allow 2
            // steps, and a third is refused.
            if (!nstates_)
                return Error("Save file contained a move before the number of states");
            if (isize(file_.steps) == *nstates_ - 1)
                return Error("Save file contained more moves than states");
            file_.steps.push_back({type, record.value});
        }
        return {};
    }

    std::string_view game_name_;
    SaveFile file_;
    std::optional<int> nstates_;
    int statepos_ = -1;
};

}  // namespace

void write_savefile(std::ostream& out, std::string_view game_name, const SaveFile& file) {
    const auto write = [&](std::string_view key, std::string_view value) {
        out << fmt::format("{:<{}}:{}:{}\n", key, KEY_WIDTH, value.size(), value);
    };

    write("SAVEFILE", COLLECTION);
    write("VERSION", VERSION);
    write("GAME", game_name);
    for (const auto& [key, text] : IDENTITY_KEYS)
        if (file.*text)
            write(key, *(file.*text));
    if (file.auxinfo)
        write("AUXINFO", hide(*file.auxinfo));
    if (file.ui)
        write("UI", *file.ui);
    if (file.time)
        write("TIME", fmt::format("{:g}", *file.time));
    for (const Step& step : file.past)
        write(keys_of(step).past_key, step.move);
    // With a single state the reader stops right after STATEPOS, so the records that are not steps
    // have to be written before these two. The start is a state without a step: 2 steps make 3
    // states.
    write("NSTATES", std::to_string(file.steps.size() + 1));
    write("STATEPOS", std::to_string(file.statepos));
    for (const Step& step : file.steps)
        write(keys_of(step).key, step.move);
}

Result<SaveFile> read_savefile(std::istream& in, std::string_view game_name) {
    const Result<Record> first = read_record(in);
    if (!first || first->key != "SAVEFILE" || first->value != COLLECTION)
        return Error("Data does not appear to be a saved game file");

    Reader reader(game_name);
    while (reader.wants_more()) {
        const Result<Record> record = read_record(in);
        // An Error tests true when it holds a message. What the Reader had gathered by then is
        // dropped with it.
        if (const Error error = record ? reader.take(*record) : record.error())
            return error;
    }
    return reader.finish();
}

}  // namespace corvinta
