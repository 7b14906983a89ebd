#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace torva {

// A thread that can be frozen from outside. Any thread may call its operations.
class Thread {
public:
    // Throws std::system_error if the system has no thread to give.
    explicit Thread(std::function<void()> routine);
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    ~Thread();

    // Returns once the thread stands still, wherever it was, or has ended.
    void suspend();
    void resume();

    // Resumes the thread if need be, and waits for its routine to return.
    void join();

    bool hasEnded() const { return state == State::Ended; }

private:
    enum class State : int { Starting, Running, Suspending, Suspended, Ended };

    // A pair of connected sockets. The handler of the suspend signal may do little more than pass
    // bytes: it sends one to tell that the thread stands still, and waits for one to go on.
    class Channel {
    public:
        enum End { CallerEnd, ThreadEnd };

        // Throws std::system_error if the system has no sockets to give.
        Channel();
        Channel(const Channel&) = delete;
        Channel& operator=(const Channel&) = delete;
        ~Channel();

        // Both are safe in a signal handler.
        void send(End from) const;
        void await(End at) const;

    private:
        std::array<int, 2> ends{};
    };

    static void onSuspendSignal(int signal);
    bool changeState(State from, State to);

    std::atomic<State> state = State::Starting;
    Channel channel;
    std::once_flag joined;
    std::thread thread;
    std::thread::native_handle_type handle;
};

} // namespace torva
