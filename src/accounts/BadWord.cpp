/*
 * Builds the word filter from the BadWords resource on first use; a missing resource is no error.
 */
#include "accounts/BadWord.h"

#include "platform/scene/Resources.h"

namespace kestrune::BadWord {

const WordFilter& Filter() {
    static const WordFilter filter([] {
        const auto badWords = Resources::Load<std::string>("BadWords");
        return badWords ? *badWords : "";
    }());
    return filter;
}

}  // namespace kestrune::BadWord
