/*
 * Looks up texts by key in a table read from an XML file, and offers helpers that fill and shorten
 * texts. The table loads once, on first use; an absent or malformed file leaves it empty, and
 * every lookup then returns its key.
 */
#include "game/ui/strings.h"

#include "engine/io/files.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>

namespace kestrune {

CStrinCfg& CStrinCfg::getInstance()
{
    static CStrinCfg& table = []() -> CStrinCfg& {
        auto* fresh = new CStrinCfg;
        fresh->loadString();
        return *fresh;
    }();
    return table;
}

void CStrinCfg::loadString()
{
    if (!files::exists(m_strFile)) return;
    const std::string xml = files::read(m_strFile).value_or("");
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return;
    const auto* root = document.FirstChildElement("string");
    for (auto* item = root ? root->FirstChildElement("item") : nullptr; item; item = item->NextSiblingElement()) {
        const char* key = item->Attribute("key");
        const char* value = item->Attribute("value");
        if (key && value) mTexts[key] = value;
    }
}

std::string CStrinCfg::operator[](std::string_view key) const
{
    if (const auto found = mTexts.find(key); found != mTexts.end()) return found->second;
    // A key such as "x10" has no letter but x and is returned without being noted, while "Shop" is
    // noted as missing.
    const bool isAmount = std::ranges::none_of(key, [](unsigned char c) { return std::isalpha(c) && c != 'x'; });
    if (!isAmount) files::noteMissingString(key);
    return std::string(key);
}

std::string getLocalString(std::string_view key)
{
    return CStrinCfg::getInstance()[key];
}

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values)
{
    std::string result;
    auto value = values.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view pair = text.substr(i, 2);
        // Once the values run out, placeholders stay as they are: "%d/%d" with only "3" gives
        // "3/%d".
        if ((pair == "%d" || pair == "%s") && value != values.end()) {
            result += *value++;
            ++i;
        } else {
            result += text[i];
            if (pair == "%%") ++i;
        }
    }
    return result;
}

std::string getFiniteLengthString(std::string_view text, int maximum, int kept, std::string_view suffix)
{
    std::vector<std::size_t> starts;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others counts
    // characters, and a cut at one of these starts does not split a character.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] & 0xC0) != 0x80) starts.push_back(i);
    if (std::ssize(starts) <= maximum) return std::string(text);
    // With a maximum of 5 and 3 kept, a text of 6 characters becomes its first 3 plus the suffix,
    // while one of 5 has already been returned unchanged.
    const int count = std::max(0, kept == -1 ? maximum : kept);
    return std::string(count < std::ssize(starts) ? text.substr(0, starts[count]) : text).append(suffix);
}

} // namespace kestrune
