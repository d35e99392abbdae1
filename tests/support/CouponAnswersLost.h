#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

#include "engine/io/Files.h"
#include "foundation/Text.h"
#include "state/WebServices.h"

/// While it lives, the stand-in coupon service takes every change made under an order, as it would, and the answer
/// is lost on the way back: the game hears nothing, and asking again later under the same order is answered as the
/// first time. Reading the balance still reaches the stand-in, and the rest of the services go quiet meanwhile.
class CouponAnswersLost final : public WebServices {
public:
    CouponAnswersLost() : real_(webServices()) { serveWebServices(this); }
    ~CouponAnswersLost() override { serveWebServices(&real_); }
    CouponAnswersLost(const CouponAnswersLost&) = delete;
    CouponAnswersLost& operator=(const CouponAnswersLost&) = delete;

    void requestCouponBalance() override { real_.requestCouponBalance(); }

    void changeCouponsOnce(int change, const std::string& payId, std::function<void(CouponAnswer)> onAnswer) override {
        // The stand-in's file: the balance, then each order with 0 when it was taken.
        const std::string file = engine::files::getWritablePath() + "coupons.txt";
        std::string text = engine::files::read(file).value_or("0");
        const std::size_t end = text.find('\n');
        const int balance = toInt(text.substr(0, end));
        const std::string orders = end == std::string::npos ? "" : text.substr(end);
        const bool taken = balance + change >= 0;
        engine::files::write(
            file, fmt::format("{}{}\n{} {}", taken ? balance + change : balance, orders, payId, taken ? 0 : 1));
        if (onAnswer) onAnswer(CouponAnswer::Unanswered);
    }

private:
    WebServices& real_;
};
