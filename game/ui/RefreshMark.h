#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

// The in-progress mark of a refresh that starts on a worker and ends on the main loop. Whoever takes it gets
// a ticket, and only the ticket that holds the mark frees it: a refresh that was overtaken (its mark taken
// over by a forced one) cannot free the mark of the refresh that overtook it. Safe from any thread.
class RefreshMark {
public:
    using Ticket = std::uint64_t;

    // Takes the mark when nobody holds it; nothing when somebody does.
    std::optional<Ticket> TryTake() {
        Ticket free = none;
        Ticket ticket = NewTicket();
        if (!holder.compare_exchange_strong(free, ticket, std::memory_order_acq_rel)) return std::nullopt;
        return ticket;
    }
    // Takes the mark whoever holds it.
    Ticket Take() {
        Ticket ticket = NewTicket();
        holder.store(ticket, std::memory_order_release);
        return ticket;
    }
    // Frees the mark if `ticket` still holds it.
    void Release(Ticket ticket) { holder.compare_exchange_strong(ticket, none, std::memory_order_acq_rel); }
    bool IsHeld() const { return holder.load(std::memory_order_acquire) != none; }

private:
    static constexpr Ticket none = 0;

    Ticket NewTicket() { return issued.fetch_add(1, std::memory_order_relaxed) + 1; }

    std::atomic<Ticket> holder{none};
    std::atomic<Ticket> issued{0};
};
