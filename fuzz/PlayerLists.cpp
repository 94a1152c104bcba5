// The top players' reply.

#include "Target.h"
#include "community/TopUser.h"

FUZZ_TARGET(PlayerLists) {
    fuzz::Configured();
    const auto [most, rest] = fuzz::Split(input);
    const auto users = TopUser::ParseList(fuzz::Text(rest), most);
    // The limit is the input's first byte, so 0 to 255, and zero must give no users.
    if (users.size() > most)
        __builtin_trap();
}
