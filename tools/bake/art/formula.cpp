/*
 * Fills in the parts of a text that stand in braces. filledIn finds each pair and first tries its
 * content as a variable's name, then hands it to a Formula, which reads it by recursive descent
 * and calculates as it goes. The levels sum, product and factor give the usual precedence, and
 * each consumes what it has read from the front of mRest. A failure gives 0 and a message, so the
 * walk goes on and the caller reports it.
 */
#include "tools/bake/art/formula.h"

#include "tools/bake/core/fingerprint.h"
#include "tools/bake/core/text.h"

#include <cmath>
#include <numbers>

namespace kestrune::bake {
namespace {

/// From 0 to 1, and always the same for the same seeds.
double noise(const std::vector<double>& seeds)
{
    std::string text;
    // Seeds pass through numberText, so those that agree to three decimals give the same result.
    for (const double seed : seeds)
        text += numberText(seed) + ' ';
    // Keeps 24 bits of the hash and divides by 2 to the 24th, so the result stays below 1:
    // floor(random(5)*6) is between 0 and 5.
    return static_cast<double>(hashOf(std::to_string(hashOf(text))) >> 11 & 0xffffff) / 0x1000000;
}

// Serves for one evaluation, since reading uses up mRest. It only refers to the text and the
// variables, which must outlive it.
class Formula {
public:
    Formula(std::string_view text, const Attributes& variables) : mRest(text), mVariables(variables) {}

    double value()
    {
        const double result = sum();
        if (!trimmed(mRest).empty()) fail("cannot read \"" + std::string(mRest) + '"');
        // Catches a division by zero, which passes through the arithmetic as infinity.
        return std::isfinite(result) ? result : fail("the result is not a number");
    }
    const std::string& error() const { return mError; }

private:
    double fail(const std::string& reason)
    {
        // Keeps the first reason, as later ones tend to follow from it.
        if (mError.empty()) mError = reason;
        return 0;
    }

    bool take(char sign)
    {
        // Spaces are dropped even when the sign does not match, so after a failed take() the rest
        // starts at the next symbol.
        while (mRest.starts_with(' '))
            mRest.remove_prefix(1);
        if (!mRest.starts_with(sign)) return false;
        mRest.remove_prefix(1);
        return true;
    }

    double sum()
    {
        // Works from left to right, so 7-2-1 gives 4 and not 6.
        for (double total = product();;) {
            if (take('+'))
                total += product();
            else if (take('-'))
                total -= product();
            else
                return total;
        }
    }

    double product()
    {
        for (double total = factor();;) {
            if (take('*'))
                total *= factor();
            else if (take('/'))
                total /= factor();
            else if (take('%'))
                total = std::fmod(total, factor());
            else
                return total;
        }
    }

    double factor()
    {
        // The sign binds to the factor after it, so 2*-3 is read as well.
        if (take('-')) return -factor();
        if (take('(')) return arguments().back();
        const std::string word(mRest.substr(0, mRest.find_first_of(" +-*/%(),")));
        mRest.remove_prefix(word.size());
        // Numbers are tried before names, so a variable whose name reads as a number cannot be
        // reached from within a formula.
        if (const auto number = numberFrom(word)) return *number;
        if (take('(')) return call(word, arguments());
        const auto variable = mVariables.find(word);
        if (variable == mVariables.end()) return fail("nothing is named \"" + word + '"');
        const auto number = numberFrom(variable->second);
        return number ? *number : fail(word + " is \"" + variable->second + "\", not a number");
    }

    std::vector<double> arguments()
    {
        // Called once the opening bracket is taken. It holds at least one value, which front(),
        // back() and values[0] rely on.
        std::vector<double> values{sum()};
        while (take(','))
            values.push_back(sum());
        if (!take(')')) fail("a bracket is not closed");
        return values;
    }

    double call(const std::string& name, const std::vector<double>& values)
    {
        constexpr double degree = std::numbers::pi / 180;
        if (name == "min") return std::min(values.front(), values.back());
        if (name == "max") return std::max(values.front(), values.back());
        if (name == "abs") return std::abs(values[0]);
        if (name == "floor") return std::floor(values[0]);
        if (name == "sin") return std::sin(values[0] * degree);
        if (name == "cos") return std::cos(values[0] * degree);
        if (name == "random") return noise(values);
        return fail("there is no function " + name);
    }

    std::string_view mRest;
    const Attributes& mVariables;
    std::string mError;
};

} // namespace

std::string filledIn(const std::string& text, const Attributes& variables, const Place& place, Problems& problems)
{
    std::string result;
    size_t done = 0;
    for (size_t open; (open = text.find('{', done)) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) {
            problems.add(place, "a { is not closed");
            break;
        }
        result.append(text, done, open - done);
        done = close + 1;
        const std::string inside = text.substr(open + 1, close - open - 1);
        // Copies the value as text, so a variable used alone need not be a number. Inserted text
        // is not searched for further braces.
        if (const auto variable = variables.find(inside); variable != variables.end()) {
            result += variable->second;
            continue;
        }
        Formula formula(inside, variables);
        result += numberText(formula.value());
        if (!formula.error().empty()) problems.add(place, "in {" + inside + "}: " + formula.error());
    }
    // Appends what follows the last closed pair. After an unclosed brace, that includes the brace
    // itself.
    return result.append(text, done);
}

} // namespace kestrune::bake
