#pragma once

#include <functional>

#include "platform/backend/wire/Records.h"
#include "server/storage/Database.h"

namespace kestrune::Server {

using namespace Backend;

using PlayerId = std::int64_t;
using GroupId = std::int64_t;
/// Since 1970 for a moment, otherwise a length of time.
using Seconds = std::int64_t;

inline constexpr Seconds Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;

/// A set of keys with text values.
struct Shelf {
    /// The numbers are stored.
    enum Kind {
        Title = 0,
        ServerNotes = 1,
        User = 2,
        ReadOnly = 3,
        Publisher = 4,
        PlayerNotes = 5,   ///< waits and marks that only the server sees
        Admissions = 6,    ///< qualifying runs made, by the class that the player was admitted to
        SpotAttempts = 7,  ///< today's races for a spot on the list
        NewAccounts = 8,   ///< accounts made this hour, by the address that made them; the owner is 0
        MailsTo = 9,       ///< recovery mails asked for this hour, by a digest of the e-mail address; the owner is 0
        MailsFrom = 10,    ///< the same, by the address that asked for them
    };

    Kind kind;
    PlayerId owner = 0;
};

/// What a secret that the server hands out is good for. The numbers are stored.
enum class TokenPurpose { Login = 0, PasswordReset = 1 };

struct StoredItem {
    std::int64_t instance = 0;
    std::string product;
    bool credited = false;  ///< its gold has been paid
};

struct Group {
    GroupId id = 0;
    std::string name;
    std::int64_t version = 0;
    Json objects;
    Seconds expires = 0;  ///< 0 for an official group, which the timetable clears away
};

struct GroupMember {
    PlayerId player = 0;
    std::string device;  ///< a digest of the device that he entered with
};

struct Event {
    Seconds time = 0;
    PlayerId player = 0;
    std::string name;
    Json body;
};

/// Everything that the server knows, in one SQLite file. It holds all the SQL and none of the rules.
class Storage {
public:
    /// Creates the file and its tables if need be. Unless `durable`, a commit does not wait for the disk.
    Storage(const std::filesystem::path& file, bool durable);

    /// What the database's file holds, less its free pages.
    std::int64_t DatabaseBytes();

    /// Commits what `work` writes, or undoes it if `work` throws. One transaction may lie inside another.
    void Transact(const std::function<void()>& work);
    std::int64_t ChangeCount() const { return database_.ChangeCount(); }

    // Accounts
    PlayerId CreateAccount();
    bool HasAccount(PlayerId player);
    void DeleteAccount(PlayerId player);
    std::optional<std::string> DisplayName(PlayerId player);
    /// Ignores case.
    std::optional<PlayerId> FindDisplayName(std::string_view name);
    void SetDisplayName(PlayerId player, std::string_view name);
    std::optional<std::string> PasswordHash(PlayerId player);
    void SetPasswordHash(PlayerId player, std::string_view hash);

    // Links: the device ids, outside identities, user names and addresses that lead to an account
    std::optional<PlayerId> FindLink(std::string_view kind, std::string_view key);
    std::optional<std::string> LatestLink(PlayerId player, std::string_view kind);
    /// The latest key of each kind that the player has.
    TextMap LatestLinks(PlayerId player);
    /// Takes the key away from any other account.
    void SetLink(PlayerId player, std::string_view kind, std::string_view key);
    /// Forgets all but the `count` latest of the player's keys of this kind.
    void KeepLatestLinks(PlayerId player, std::string_view kind, int count);

    // Tokens are random, and only their digests are stored
    /// Then forgets those of the player's tokens of this purpose that expire first, beyond `keep` of them.
    std::string IssueToken(TokenPurpose purpose, PlayerId player, Seconds expires, int keep);
    std::optional<PlayerId> FindToken(TokenPurpose purpose, std::string_view token, Seconds now);
    void DeleteTokens(PlayerId player);

    // Answers to requests with an id
    std::optional<std::string> FindAnswer(PlayerId player, std::string_view requestId);
    /// Then forgets those of the player's answers that expire first, beyond `keep` of them, but for those whose request
    /// ids `spared` gives; it is asked only when some must go.
    void AddAnswer(PlayerId player, std::string_view requestId, std::string_view answer, Seconds expires, int keep,
                   const std::function<std::vector<std::string>()>& spared = {});

    // Shelves
    std::optional<std::string> Get(Shelf shelf, std::string_view key);
    /// 0 if it is not set.
    std::int64_t GetNumber(Shelf shelf, std::string_view key);
    /// Those of the keys that are set.
    TextMap GetMany(Shelf shelf, const Keys& keys);
    TextMap GetAll(Shelf shelf);
    void Set(Shelf shelf, std::string_view key, std::string_view value);
    /// What a key or an event costs the database beyond its texts, in its row and its indexes, as a quota counts it.
    static constexpr std::int64_t RowBytes = 64;
    /// What the shelf's keys and values hold together, in bytes, with `RowBytes` for each key.
    std::int64_t Bytes(Shelf shelf);
    /// The same for one key; 0 if it is not set.
    std::int64_t Bytes(Shelf shelf, std::string_view key);
    void SetNumber(Shelf shelf, std::string_view key, std::int64_t value);
    void Erase(Shelf shelf, std::string_view key);
    /// Empties every player's shelf of this kind.
    void ClearShelves(Shelf::Kind kind);

    // Money and items
    Balances GetBalances(PlayerId player);
    void SetBalances(PlayerId player, const Balances& balances);
    std::vector<StoredItem> Items(PlayerId player);
    void AddItem(PlayerId player, std::string_view product);
    void MarkCredited(std::int64_t instance);
    /// False if the player has no such item.
    bool DeleteItem(PlayerId player, std::int64_t instance);

    // News and events
    std::vector<NewsItem> News();
    void SetNews(const NewsItem& item);
    void DeleteNews(std::string_view title);
    /// Returns the bytes of its name and body, with `RowBytes`.
    std::int64_t AddEvent(const Event& event);
    /// Oldest first.
    std::vector<Event> Events(std::string_view name);

    // Boards
    std::optional<int> Score(std::string_view board, PlayerId player);
    /// Puts the player behind those who already hold this value.
    void SetScore(std::string_view board, PlayerId player, int value);
    std::optional<int> Position(std::string_view board, PlayerId player);
    Leaderboard Scores(std::string_view board, int start, int count);
    void ClearBoard(std::string_view board);

    // Groups
    GroupId CreateGroup(std::string_view name, const Json& objects, Seconds expires);
    std::optional<Group> GetGroup(GroupId group);
    std::optional<GroupId> FindGroup(std::string_view name);
    /// `prefix` is made of letters and digits.
    std::vector<GroupId> GroupsBeginning(std::string_view prefix);
    std::vector<GroupId> ExpiredGroups(Seconds now);
    /// Writes the objects and the expiry, and raises the version.
    void SaveGroup(const Group& group);
    void DeleteGroup(GroupId group);
    /// Both in the order of entry.
    std::vector<GroupMember> Members(GroupId group);
    std::vector<Group> GroupsOf(PlayerId player);
    void AddMember(GroupId group, const GroupMember& member);
    void DeleteMember(GroupId group, PlayerId player);

    /// Forgets the tokens and answers that have expired, and the events before `oldestEvent`.
    void Prune(Seconds now, Seconds oldestEvent);

private:
    /// The title data, which every login and poll reads. It is read again after a write, an undo, or a commit by
    /// another process such as the operator's console.
    const TextMap& Title();

    Database database_;
    std::optional<TextMap> title_;
    std::int64_t titleVersion_ = 0;  ///< the database's data_version when `title_` was read
};

}  // namespace kestrune::Server
