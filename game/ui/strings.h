#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

/// The UI's texts by key. Each load is merged over what is there, so a key that a file lacks keeps its earlier text.
class CStrinCfg {
public:
    /// Loads the Chinese file when first used.
    static CStrinCfg& getInstance();
    static void setStringFile(std::string path) { m_strFile = std::move(path); }

    void loadString();
    /// The key itself when the table lacks it.
    std::string operator[](std::string_view key) const;

private:
    static inline std::string m_strFile = "language/chinese/strMap.xml";

    std::map<std::string, std::string, std::less<>> mTexts;
};

/// The text of a key in the player's language.
std::string getLocalString(std::string_view key);

/// Puts `values` in place of the first placeholders ("%d", "%s") of a text and "%" in place of "%%". Everything else
/// stays as written, so a translated text can do no harm.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values);

/// The text of a key, with whole numbers or texts in its placeholders.
template <typename... Values>
std::string localText(std::string_view key, const Values&... values)
{
    const auto asText = []<typename Value>(const Value& value) {
        if constexpr (std::is_integral_v<Value>)
            return std::to_string(value);
        else
            return std::string(value);
    };
    return fillPlaceholders(getLocalString(key), {asText(values)...});
}

/// A text of more than `maximum` characters keeps its first `kept` (`maximum` for -1), followed by the suffix.
std::string getFiniteLengthString(std::string_view text, int maximum, int kept = -1, std::string_view suffix = "...");

} // namespace kestrune
