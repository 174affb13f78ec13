/*
 * Reads one token of a classic chart character by character: text outside square brackets gathers
 * into note names, and letters inside them add up to the duration.
 */
#include "game/songs/chart_models.h"

#include <algorithm>

namespace kestrune {
namespace {

// Each step back from 'O' doubles the units: 'O' is 1, 'K' 16, 'G' 256. Apart from 'Q', letters
// outside that range add nothing.
int durationUnits(char letter)
{
    if (letter == 'Q') return 512;
    return letter >= 'G' && letter <= 'O' ? 1 << ('O' - letter) : 0;
}

} // namespace

SongNoteModel* SongNoteModel::create(const std::string& token)
{
    auto* note = make<SongNoteModel>();
    note->setNoteStr(token);
    std::string name;
    std::int64_t units = 0; // a second bracket counts the first one's letters again
    bool inBrackets = false;
    // A name counts only once a separator closes it: "c1&e1[K]" gives two names and 16 units,
    // while a bare "c1" gives no name and length 0.
    const auto closeName = [&](float lengthGain) {
        note->mNames.push_back(name == "O" ? "mute" : name);
        note->mLength += lengthGain;
        name.clear();
    };
    for (const char c : token) {
        switch (c) {
        case '&':
        case ')': closeName(1); break;
        case '[':
            if (!name.empty()) closeName(1);
            inBrackets = true;
            break;
        case ']':
            note->mNoteBeats = static_cast<int>(std::min<std::int64_t>(units, INT32_MAX));
            inBrackets = false;
            break;
        case '~':
            closeName(0);
            note->mIsGliding = true;
            break;
        case '<':
        case '>': name.clear(); break;
        case '(': break;
        default:
            if (inBrackets)
                units += durationUnits(c);
            else
                name += c;
        }
    }
    note->mIsEmpty =
        std::ranges::any_of(note->mNames, [](const auto& each) { return each == "empty" || each == "mute"; });
    return note;
}

} // namespace kestrune
