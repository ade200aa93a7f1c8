/*
 * Checks what a player types into the account forms and reports a single fault at a time. Each
 * form check builds a list of conditions paired with texts, and the first condition that fails has
 * its text translated and sent to the callback. The order of a list is therefore the order in
 * which faults are reported. The display name is judged by the backend's own rules instead, and
 * only the texts are chosen here.
 */
#include "accounts/login/FormRules.h"

#include <re2/re2.h>

#include "accounts/BadWord.h"
#include "core/LangResolver.h"
#include "platform/backend/wire/DisplayName.h"
#include "platform/base/Strings.h"

namespace kestrune::Authenticator {
namespace {

struct Rule {
    bool holds;
    const char* otherwise;
};

// The conditions are worked out before the call, so a later one is evaluated even if an earlier
// one failed and must not rely on it.
bool Check(std::initializer_list<Rule> rules, const TextCallback& show) {
    const auto broken = std::ranges::find(rules, false, &Rule::holds);
    if (broken != rules.end()) show(Tr(broken->otherwise));
    return broken == rules.end();
}

bool HasLength(std::string_view text, size_t least, size_t most) {
    return CharacterCount(text) >= least && CharacterCount(text) <= most;
}

/// RE2 never backtracks, so a long malformed entry takes linear time.
bool Matches(std::string_view text, const char* pattern) { return RE2::FullMatch(std::string(text), pattern); }

}  // namespace

bool IsLoginInfoValid(const LoginInfo& login, const TextCallback& show) {
    // The && stops at the first failing field, so one call shows at most one text.
    return IsLoginIdValid(login.loginId, show) && IsEmailValid(login.email, show) &&
           IsPasswordValid(login.password, login.confirmPassword, show);
}

bool IsLoginIdValid(std::string_view loginId, const TextCallback& show) {
    return Check({{HasLength(loginId, 3, 20), "Login ID must contain 3-20 characters"},
                  {!BadWord::HasBadWord(loginId), "Login ID must not contain vulgarity"},
                  {Matches(loginId, "[0-9a-zA-Z]+"), "Login ID must only contain alphanumeric characters"}},
                 show);
}

bool IsEmailValid(std::string_view email, const TextCallback& show) {
    // A domain's labels go on with letters of any alphabet, as in "m\u00fcnchen.de"; the engine's "\w" knows only
    // ASCII.
    constexpr char Address[] = R"([0-9a-zA-Z]+([-+_.][0-9a-zA-Z]+)*@([0-9a-zA-Z][-\pL\p{Nd}_]*\.)+[a-zA-Z0-9]{2,17})";
    return Check({{Matches(email, Address), "E-mail format is incorrect"}}, show);
}

bool IsPasswordValid(std::string_view password, std::string_view confirmPassword, const TextCallback& show) {
    // Two empty entries agree, so they get past this rule to "Password required". That one stands
    // before the length rule, which they would break too.
    return Check({{password == confirmPassword, "Passwords do not match"},
                  {!password.empty(), "Password required"},
                  {HasLength(password, 6, 100), "Password must contain 6-100 characters"}},
                 show);
}

bool IsDisplayNameValid(std::string_view name, const TextCallback& show) {
    // By the number of the broken rule.
    constexpr const char* Texts[] = {"Display name must contain 3-25 characters",
                                     "Display name must not contain vulgarity",
                                     "Display name contains invalid characters"};
    const std::optional<Backend::NameFault> fault = Backend::DisplayNameFault(name, BadWord::Filter());
    // The fault's number is the index into Texts, so the two orders must stay the same.
    if (fault) show(Tr(Texts[static_cast<int>(*fault)]));
    return !fault;
}

}  // namespace kestrune::Authenticator
