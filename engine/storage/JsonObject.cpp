/*
 * Splits the text of one JSON object into its members, keeping each value as it was written, less
 * the spaces between its tokens, so that numbers and escapes come through digit for digit.
 * `membersOf` hands the text to a `Reader`, whose methods share one position, `at_`: they check
 * the grammar from there, move past what they accept and append it to the caller's texts. Whatever
 * does not fit is passed up as false or nothing, and the half-filled members are dropped with it.
 * `quoted` goes the other way, from plain text to a JSON string.
 */
#include "engine/storage/JsonObject.h"

#include <fmt/format.h>

namespace engine::json {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The length of the UTF-8 character that starts at `at`, or 0 where none does: a stray byte, a character cut short,
/// one written longer than it needs, a surrogate, or one past U+10FFFF.
std::size_t characterLength(std::string_view text, std::size_t at) {
    // Gives 0 past the end, which is no continuation byte, so `follows` refuses a character that
    // the end cuts short. `at` itself must lie inside the text, or that 0 would count as a
    // character of length 1.
    const auto byte = [&](std::size_t place) {
        return at + place < text.size() ? static_cast<unsigned char>(text[at + place]) : 0U;
    };
    const auto follows = [&](std::size_t place, unsigned lowest = 0x80, unsigned highest = 0xBF) {
        return byte(place) >= lowest && byte(place) <= highest;
    };
    const unsigned first = byte(0);
    if (first < 0x80)
        return 1;
    // C0 and C1 could only begin a longer form of a point below U+0080: C1 BF would be U+007F.
    if (first >= 0xC2 && first <= 0xDF)
        return follows(1) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        // After E0, a second byte below A0 would give a point that fits in two bytes; after ED,
        // one above 9F would give a surrogate, as ED A0 80 is U+D800.
        const bool second = first == 0xE0 ? follows(1, 0xA0) : first == 0xED ? follows(1, 0x80, 0x9F) : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        // After F0, a second byte below 90 would give a point that fits in three bytes; after F4,
        // one above 8F would pass U+10FFFF, which is F4 8F BF BF.
        const bool second = first == 0xF0 ? follows(1, 0x90) : first == 0xF4 ? follows(1, 0x80, 0x8F) : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

/// Writes the code point as UTF-8 does; a surrogate takes three bytes, as any other point below U+10000.
void append(std::string& out, unsigned point) {
    const auto put = [&out](unsigned byte) { out += static_cast<char>(byte); };
    if (point < 0x80) {
        put(point);
    } else if (point < 0x800) {
        put(0xC0 | point >> 6);
        put(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC: 2 from the top bits, then 02 and 2C from six bits
        // each.
        put(0xE0 | point >> 12);
        put(0x80 | (point >> 6 & 0x3F));
        put(0x80 | (point & 0x3F));
    } else {
        put(0xF0 | point >> 18);
        put(0x80 | (point >> 12 & 0x3F));
        put(0x80 | (point >> 6 & 0x3F));
        put(0x80 | (point & 0x3F));
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Walks the text once, copying what it reads to the caller's texts as it goes.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<std::vector<Member>> object() {
        if (text_.starts_with(kByteOrderMark))
            at_ = kByteOrderMark.size();
        skipSpace();
        if (!skip('{'))
            return std::nullopt;
        std::vector<Member> members;
        skipSpace();
        if (!skip('}')) {
            do {
                Member member;
                if (!name(member.nameText, &member.name))
                    return std::nullopt;
                skipSpace();
                // The first character settles the kind, but `value` must still accept the rest: a
                // stray `x` is put down as a number here and refused there.
                member.kind = kindAt(peek());
                if (!value(member.valueText))
                    return std::nullopt;
                members.push_back(std::move(member));
                skipSpace();
            } while (skip(','));
            if (!skip('}'))
                return std::nullopt;
        }
        skipSpace();
        // Only spaces may follow the closing brace; a second object refuses the whole text.
        if (at_ != text_.size())
            return std::nullopt;
        return members;
    }

private:
    /// '\0' at the end, which nothing valid there could be.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    // `c` must not be '\0': `peek` gives that at the end too, and `at_` would step past the text.
    bool skip(char c) {
        if (peek() != c)
            return false;
        ++at_;
        return true;
    }

    /// Takes `c` into `raw`.
    bool take(char c, std::string& raw) {
        if (!skip(c))
            return false;
        raw += c;
        return true;
    }

    void skipSpace() {
        while (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')
            ++at_;
    }

    static Member::Kind kindAt(char c) {
        switch (c) {
        case 't':
        case 'f':
            return Member::Kind::Bool;
        case '"':
            return Member::Kind::String;
        case '[':
            return Member::Kind::Array;
        case '{':
            return Member::Kind::Object;
        case 'n':
            return Member::Kind::Null;
        default:
            return Member::Kind::Number;
        }
    }

    /// A member's name and its colon, after the spaces before it.
    bool name(std::string& raw, std::string* decoded) {
        skipSpace();
        if (peek() != '"' || !string(raw, decoded))
            return false;
        skipSpace();
        return skip(':');
    }

    /// The name of a member of a value, and its colon, into the value's text.
    bool nestedName(std::string& raw) {
        if (!name(raw, nullptr))
            return false;
        raw += ':';
        return true;
    }

    /// A value of any depth, which arrays and objects that are open wait for on a list of their closing brackets.
    bool value(std::string& raw) {
        // One byte for each open bracket, in place of recursion, so deep nesting cannot fill the
        // stack. At the 1 in `[{"a":1}]` it holds `]}`, and the closers are taken from its back.
        std::string closing;
        for (;;) {
            skipSpace();
            const char c = peek();
            if (c == '[' || c == '{') {
                take(c, raw);
                closing += c == '[' ? ']' : '}';
                skipSpace();
                // An empty array or object has no item to read, so it goes straight to the loop
                // below, which takes its bracket.
                if (peek() != closing.back()) {
                    if (closing.back() == '}' && !nestedName(raw))
                        return false;
                    continue;
                }
            } else if (!scalar(raw)) {
                return false;
            }
            // After a value, or before the bracket of what is empty: what is open closes, or the next item comes.
            for (;;) {
                if (closing.empty())
                    return true;
                skipSpace();
                if (take(closing.back(), raw)) {
                    closing.pop_back();
                    continue;
                }
                if (!take(',', raw))
                    return false;
                if (closing.back() == '}' && !nestedName(raw))
                    return false;
                // After a comma a value has to come, so `[1,]` fails at its bracket.
                break;
            }
        }
    }

    bool scalar(std::string& raw) {
        switch (peek()) {
        case '"':
            return string(raw, nullptr);
        case 't':
            return word("true", raw);
        case 'f':
            return word("false", raw);
        case 'n':
            return word("null", raw);
        default:
            return number(raw);
        }
    }

    // Does not look at what follows the word: in `truex` the caller finds neither a comma nor a
    // bracket at the x and refuses it.
    bool word(std::string_view word, std::string& raw) {
        if (text_.substr(at_, word.size()) != word)
            return false;
        raw += word;
        at_ += word.size();
        return true;
    }

    bool digits(std::string& raw) {
        const std::size_t start = at_;
        while (isDigit(peek()))
            raw += text_[at_++];
        return at_ > start;
    }

    bool number(std::string& raw) {
        take('-', raw);
        // A leading 0 stands alone: `01` ends after the 0, and the 1 left over is refused by the
        // caller.
        if (!take('0', raw) && !digits(raw))
            return false;
        if (take('.', raw) && !digits(raw))
            return false;
        if (take('e', raw) || take('E', raw)) {
            if (!take('+', raw))
                take('-', raw);
            if (!digits(raw))
                return false;
        }
        return true;
    }

    /// A string, whose quote is at hand: into `raw` as written, and into `decoded`, if given, as read.
    bool string(std::string& raw, std::string* decoded) {
        // Kept so that the string can be copied into `raw` in one piece at the end, with both
        // quotes and its escapes untouched.
        const std::size_t start = at_++;
        for (;;) {
            const auto c = static_cast<unsigned char>(peek());
            if (at_ == text_.size() || c < 0x20)
                return false;
            if (c == '"')
                break;
            if (c == '\\') {
                if (!escape(decoded))
                    return false;
                continue;
            }
            const std::size_t length = characterLength(text_, at_);
            if (length == 0)
                return false;
            if (decoded)
                decoded->append(text_.substr(at_, length));
            at_ += length;
        }
        ++at_;
        raw.append(text_.substr(start, at_ - start));
        return true;
    }

    // Moves `at_` only when all four digits are good, so a failed try costs nothing.
    std::optional<unsigned> hexUnit() {
        if (text_.substr(at_, 2) != "\\u" || at_ + 6 > text_.size())
            return std::nullopt;
        unsigned unit = 0;
        for (std::size_t place = at_ + 2; place < at_ + 6; ++place) {
            const char c = text_[place];
            const int digit = isDigit(c)             ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return std::nullopt;
            unit = unit * 16 + static_cast<unsigned>(digit);
        }
        at_ += 6;
        return unit;
    }

    bool escape(std::string* decoded) {
        // The two texts run in step: `n` is at index 5 of the first, and the line feed at index 5
        // of the second.
        static constexpr std::string_view kPlain = "\"\\/bfnrt";
        static constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
        const char code = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
        if (const auto found = kPlain.find(code); found != kPlain.npos && code != '\0') {
            if (decoded)
                *decoded += kMeant[found];
            at_ += 2;
            return true;
        }
        auto unit = hexUnit();
        if (!unit)
            return false;
        if (*unit >= 0xD800 && *unit <= 0xDBFF) {
            // The next escape may be a whole unit but no low surrogate. `at_` then returns here,
            // so that it is read again as a character of its own.
            const std::size_t high = at_;
            const auto low = hexUnit();
            if (low && *low >= 0xDC00 && *low <= 0xDFFF)
                unit = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
            else
                at_ = high;
        }
        if (decoded)
            append(*decoded, *unit);
        return true;
    }

    std::string_view text_;
    // Never beyond the size of `text_`, since `substr` throws for a start past the end.
    std::size_t at_ = 0;
};

} // namespace

// `{}` gives an empty list, and a text that is refused gives nothing. Members keep their order,
// and a name that comes twice is listed twice.
std::optional<std::vector<Member>> membersOf(std::string_view text) {
    return Reader(text).object();
}

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (static_cast<unsigned char>(c) < 0x20)
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        else
            out += c;
    }
    return out + '"';
}

} // namespace engine::json
