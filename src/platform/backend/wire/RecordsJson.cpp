/*
 * Writes records as JSON objects whose member names are the C++ field names, so renaming a field
 * changes the wire format. FIELDS generates both directions from one list of fields, and the
 * WriteField and ReadField overloads decide how each field travels. Nested records go through
 * their own pair of functions, so a wrong shape at any depth throws out of the outermost read.
 */
#include "platform/backend/wire/RecordsJson.h"

namespace kestrune::Backend {
namespace {

template <class T>
void WriteField(Json& json, const char* name, const T& field) {
    json[name] = field;
}

// An empty optional leaves out the member instead of writing null. Overload resolution prefers
// this plain function to the template.
void WriteField(Json& json, const char* name, const std::optional<std::string>& field) {
    if (field) json[name] = *field;
}

template <class T>
void ReadField(const Json& json, const char* name, T& field) {
    // A missing member throws here, which makes every field that is not optional a required one.
    json.at(name).get_to(field);
}

// An absent member leaves the field as it was, so a reused record would keep its old value. A null
// member counts as present and throws.
void ReadField(const Json& json, const char* name, std::optional<std::string>& field) {
    if (json.contains(name)) field = json.at(name).get<std::string>();
}

}  // namespace

#define WRITE_FIELD(field) WriteField(json, #field, record.field);
#define READ_FIELD(field) ReadField(json, #field, record.field);
// Yields one string literal per field, only to be counted: Balances reserves room for 3 members.
#define FIELD_NAME(field) #field,
// An object that grows copies the members that it has, as their keys are const, so room for all is made first.
#define FIELDS(Record, ...)                                                                                        \
    void to_json(Json& json, const Record& record) {                                                               \
        json = Json::object();                                                                                     \
        json.get_ref<Json::object_t&>().reserve(                                                                   \
            std::initializer_list<const char*>{NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(FIELD_NAME, __VA_ARGS__))} \
                .size());                                                                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(WRITE_FIELD, __VA_ARGS__))                                        \
    }                                                                                                              \
    void from_json(const Json& json, Record& record) {                                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_FIELD, __VA_ARGS__))                                         \
    }                                                                                                              \
    static_assert(std::is_aggregate_v<Record>)

FIELDS(AccountInfo, displayName, androidId, iosId, customId);
FIELDS(Balances, gold, cash, adCredits);
FIELDS(Error, code, message, details);
FIELDS(GroupObjects, group, version, objects);
FIELDS(InfoRequest, titleDataKeys, userDataKeys, userReadOnlyDataKeys);
FIELDS(Inventory, balances, items);
FIELDS(Item, id, instanceId);
FIELDS(LeaderboardRow, displayName, playerId, position, value);
FIELDS(LoginResult, newlyCreated, playerId, entity, info);
FIELDS(Membership, name, group, roles);
FIELDS(NewsItem, title, body);
FIELDS(PlayerInfo, account, titleData, userData, readOnlyData, inventory);
FIELDS(Registration, userName, email, password);
FIELDS(Statistic, name, value);

// Written by hand because the wire names are capitalised, while FIELDS can only reuse a field's
// own name.
void to_json(Json& json, const EntityKey& key) { json = {{"Id", key.id}, {"Type", key.type}}; }

void from_json(const Json& json, EntityKey& key) {
    ReadField(json, "Id", key.id);
    ReadField(json, "Type", key.type);
}

}  // namespace kestrune::Backend
