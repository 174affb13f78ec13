#pragma once

#include "engine/core/property.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

/// The language codes that are saved and that screens test for.
namespace language {
enum : int {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Portuguese = 11,
    Arabic = 12,
    Vietnamese = 20,
    TraditionalChinese = 21,
    Hindi = 23,
    Indonesian = 24,
};

/// The code for the host's language text, of which the first two letters count.
int ofDevice(std::string_view text);
} // namespace language

/// Decides which language the game speaks and loads that language's files.
class MultiLanguageManager {
public:
    struct Offer {
        int type;
        std::string name;
    };

    static MultiLanguageManager* getInstance();
    /// The word of a code in file names, and the code of a word in the support list.
    static std::string toString(int code);
    static int parse(std::string_view word);
    /// The tag of the language's text, such as "zh-tw", that picks its faces.
    static std::string tagOf(int code);

    /// Reads the list of offered languages, then loads the saved language or else the device's.
    void init(const std::string& path);
    /// An unsupported code becomes current all the same, with the English files.
    void loadLanguage(int code, bool save);
    /// Loads, saves and tells every label.
    void changeLanguage(int code);

    KESTRUNE_PROPERTY(int, CurLanguageType);
    std::string getCurLanguageString() const { return toString(mCurLanguageType); }
    /// Whether the current language's lines run from the right, so that a sentence set in pieces is set mirrored.
    bool writesRightToLeft() const { return tagOf(mCurLanguageType) == "ar"; }
    bool isLanguageSupport(int code) const;
    const std::vector<Offer>& getDisplayNameList() const { return mOffers; }
    int getSupportLanguageCount() const { return static_cast<int>(mOffers.size()); }
    /// The current language's song list for kind 1, its recommendation list for any other.
    std::string getFileWithLanguage(int kind) const;
    std::string getLanguageFont() const { return "fonts/arial.ttf"; }

private:
    std::string wordOr(const std::string& unsupported) const;

    std::vector<Offer> mOffers;
};

} // namespace kestrune
