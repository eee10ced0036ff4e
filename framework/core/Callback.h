#pragma once

#include "framework/core/Object.h"

#include <concepts>
#include <memory>
#include <type_traits>

template <typename Signature, template <typename> typename Hold>
class BasicCallback;

/// A function together with the object it acts on. There is no way to make one from a capturing lambda alone:
///
///     {this, &Popup::HandleOk}                  a method
///     {this, [this, index] { Choose(index); }}  a lambda, and the object that its `this` stands for
///     [] { FXPlayer::Popup(); }                 a function that captures nothing
///
/// The function may leave out all of the arguments. Two callbacks are equal when they name the same method of the
/// same receiver or the same plain function, or when one is a copy of the other.
template <typename Result, typename... Args, template <typename> typename Hold>
class BasicCallback<Result(Args...), Hold> {
public:
    BasicCallback() = default;
    BasicCallback(std::nullptr_t) {}

    template <std::derived_from<Object> Receiver, typename Function>
    BasicCallback(Receiver* receiver, Function function) : _receiver(receiver), _hasReceiver(true) {
        if constexpr (std::is_member_function_pointer_v<Function>)
            _body =
                std::make_shared<BodyOf<Method<Receiver, Function>>>(Method<Receiver, Function>{receiver, function});
        else
            _body = std::make_shared<BodyOf<Function>>(std::move(function));
    }

    template <typename Receiver, typename Function>
    BasicCallback(const Ref<Receiver>& receiver, Function function)
        : BasicCallback(receiver.get(), std::move(function)) {}

    template <typename Function>
    requires(std::is_empty_v<Function> || std::is_function_v<std::remove_pointer_t<Function>>) &&
        (std::invocable<Function, Args...> || std::invocable<Function>)BasicCallback(Function function)
        : _body(std::make_shared<BodyOf<Function>>(function)) {}

    /// False when empty or when the receiver has gone.
    explicit operator bool() const { return _body && (!_hasReceiver || _receiver.get()); }

    /// Does nothing, and gives `Result()`, when empty or when the receiver has gone.
    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        const auto body = _body; // The call may overwrite this callback.
        return body->Call(args...);
    }

    bool operator==(const BasicCallback& other) const {
        return _receiver.get() == other._receiver.get() &&
               (_body == other._body || (_body && other._body && _body->Equals(*other._body)));
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool Equals(const Body& other) const = 0;
    };

    template <typename Receiver, typename Pointer>
    struct Method {
        template <typename... Given>
        requires std::invocable<Pointer, Receiver*, Given...>
        decltype(auto) operator()(Given&&... given) const { return (receiver->*pointer)(given...); }
        bool operator==(const Method&) const = default;

        Receiver* receiver;
        Pointer pointer;
    };

    template <typename Function>
    struct BodyOf final : Body {
        explicit BodyOf(Function function) : function(std::move(function)) {}

        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::invocable<Function&, Args&...>)
                return static_cast<Result>(function(args...));
            else
                return static_cast<Result>(function());
        }

        bool Equals([[maybe_unused]] const Body& other) const override {
            if constexpr (std::equality_comparable<Function> && !std::is_empty_v<Function>) {
                const auto* same = dynamic_cast<const BodyOf*>(&other);
                return same && same->function == function;
            } else {
                return false;
            }
        }

        Function function;
    };

    Hold<Object> _receiver;
    bool _hasReceiver = false;
    std::shared_ptr<Body> _body;
};

/// A stored callback (signal, listener, enable check). It holds its receiver weakly, so it never makes a cycle.
template <typename Signature = void()>
using Callback = BasicCallback<Signature, Weak>;

/// A one-shot callback (tween completion, delayed call, reply). It keeps its receiver alive until it is dropped.
template <typename Signature = void()>
using OneShot = BasicCallback<Signature, Ref>;
