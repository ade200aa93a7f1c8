#pragma once

#include "server/Call.h"

// Recovery mails that the server has no command for wait in DIR/outbox, which counts in the data budget.
namespace kestrune::Server {

/// Hands a whole mail to the operator's mail command, or else writes it to the outbox. False if that fails.
bool SendMail(const Config& config, std::string_view mail);

/// What the outbox's mails take on disk. Reading it looks at each file, so it is read again only once a minute of
/// `now`; a mail written meanwhile adds its bytes at once. The operator may empty it whenever he likes.
std::uint64_t OutboxBytes(const Config& config, Seconds now);

}  // namespace kestrune::Server
