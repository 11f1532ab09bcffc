#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace Base::Detail {

/// What a task and its producer share, apart from the result. Main thread only.
class TaskStateBase {
public:
    /// Reports a failure that nobody has looked at.
    ~TaskStateBase();

    bool IsDone() const { return stage_ == Stage::Finishing || stage_ == Stage::Done; }

    /// Whether the producer, which holds the state meanwhile, is inside `Finish`.
    bool IsFinishing() const { return stage_ == Stage::Finishing; }

    /// Takes over a suspended coroutine: it is resumed by `Finish` or destroyed by `Abandon`.
    void AddWaiter(std::coroutine_handle<> waiter);

    void SetFailure(std::exception_ptr failure) { failure_ = std::move(failure); }

    /// Resumes the waiters, in the order in which they came.
    void Finish();

    /// Says that the task will never finish. Does nothing if it has.
    void Abandon();

    /// Throws the task's failure, or `StateError` if it is not done.
    void ThrowUnlessSucceeded();

private:
    enum class Stage { Running, Finishing, Done, Abandoned };

    Stage stage_ = Stage::Running;
    bool isFailureSeen_ = false;
    std::exception_ptr failure_;
    std::vector<std::coroutine_handle<>> waiters_;
};

template <class T>
using TaskResult = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskStateBase {
    std::optional<TaskResult<T>> Result;
};

} // namespace Base::Detail
