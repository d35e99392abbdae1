"""The user agreement, the privacy consent and full policy, and the play-time rules."""

from kit import *

sheet("ui_mainUseragreement", {
    "ui_tips_btn_accept.png": button(170, 60, "green", "Accept"),
    "ui_tips_btn_refuse.png": button(170, 60, "red", "Refuse"),
})
sheet("ui_announcement", {
    "ui_announcement_bg.png": panel(600, 800, "parchment"),
    "ui_announcement_occlusion_under.png": fill(440, 26, (226, 204, 160)),
    "ui_announcement_occlusion_on1.png": fill(440, 26, (226, 204, 160)),
    "ui_announcement_privacy.png": banner(360, 70, "blood", "🔒 Privacy"),
    "ui_announcement_addicted.png": banner(360, 70, "blood", "⏳ Play time"),
})
sheet("ui_announcement_btn", {"ui_announcement_btn_know.png": button(200, 64, "green", "Got it")})

_AGREEMENT = [
    "Welcome to the game. This agreement is between you and the publisher, and covers your use of the game and of "
    "its services.",
    "1. Your account. Keep your sign-in details to yourself. You are responsible for what is done with your account.",
    "2. Fair play. Do not cheat, use tools that change the game, or sell accounts or goods of the game for money.",
    "3. Purchases. Diamonds and other goods bought in the game have no value outside it and are not refunded, "
    "except where the law says otherwise.",
    "4. Minors. Players under 18 need the consent of a parent, and the limits on play time and payments apply.",
    "5. Your data. What we collect and why is set out in the privacy policy.",
    "6. Changes. We may change the game and this agreement; we tell you of changes that matter before they apply.",
    "7. Ending. You may stop playing at any time. We may close an account that breaks this agreement.",
    "8. Liability. The game is offered as it is. We are not liable for losses that we could not foresee.",
    "9. Law. This agreement follows the law of the place where the publisher is registered.",
]
_NOTICE = ("We respect your privacy. To run the game we keep your progress on this device and, when you sign in, "
           "an account id with the publisher. We use them only to provide the game and its services, and never "
           "sell them. Read the full policy below for what we collect, why, and how to ask us to delete it.")
_POLICY = [
    "1. What we collect: your account id, your device's model and system, your progress and your purchases.",
    "2. Why: to keep your progress, to credit purchases, to answer your questions and to keep the game fair.",
    "3. Who sees it: the publisher, and the services that host the game for us, under the same duties.",
    "4. How long: as long as your account exists, and no longer than the law requires after that.",
    "5. Your rights: you may ask to see, correct or delete your data, and withdraw your consent at any time.",
    "6. Children: players under 14 need a parent's consent before they give us any data.",
    "7. Contact: write to the publisher's support address given in the game's settings.",
]
texts({
    790501: "\n\n".join(_AGREEMENT * 2),
    790502: _NOTICE,
    790503: "\n\n".join(_POLICY * 2),
})
texts({
    790501: "\n\n".join(["欢迎来到游戏。本协议是你与发行商之间关于使用游戏及其服务的约定。请妥善保管账号，遵守公平游戏的规则，"
                         "游戏内购买的物品不予退还，未成年人须在监护人同意下游戏。"] * 12),
    790502: "我们尊重你的隐私。为了运行游戏，我们在本机保存你的进度，并在你登录时保存一个账号标识。这些信息只用于提供游戏服务，"
            "绝不出售。请阅读完整的隐私协议，了解我们收集什么、为什么收集以及如何删除。",
    790503: "\n\n".join(["我们收集你的账号标识、设备型号、游戏进度和购买记录，用于保存进度、发放购买的物品和维护公平。"
                         "你可以随时要求查看、更正或删除你的数据。"] * 10),
}, "zh")

# The sign-in scenes of the distribution channels

sheet("ui_mainScene_sheet", {
    "ui_main_btn_addicted2.png": disc(84, 84, "slate", "⏳"),
    "ui_main_btn_privacy2.png": disc(84, 84, "slate", "🔒"),
})
picture("ui_main_btn_enter.png", button(280, 62, "red", "Enter"))
picture("ui_main_btn_visitor.png", button(280, 62, "slate", "👤 Guest"))
picture("ui_main_btn_wechat.png", button(220, 62, "green", "💬 WeChat"))
picture("ui_main_btn_qq.png", button(220, 62, "blue", "🐧 QQ"))
for channel, caption_text in (("360", "360"), ("4399", "4399"), ("anzhi", "Anzhi"), ("baidu", "Baidu"),
                              ("dangyue", "DangYue"), ("dianxin", "DIANXIN"), ("douyu", "Douyu"),
                              ("guaimao", "Guaimao"), ("guopan", "Guopan"), ("huawei", "Huawei"), ("jinli", "JinLi"),
                              ("muzhiwan", "Muzhiwan"), ("nubia", "Nubia"), ("ogp", "OGP"), ("oppo", "OPPO"),
                              ("pptv", "PPTV"), ("7k", "7k"), ("sina", "Sina"), ("sougou", "Sogou"), ("tt", "TT"),
                              ("wandoujia", "Wandoujia"), ("yueyou", "Yueyou")):
    picture(f"ui_main_btn_{channel}.png", button(280, 62, "orange", f"Sign in · {caption_text}"))

texts({
    1200001: "Welcome! Sign in with WeChat or QQ, or play as a guest. A guest's progress stays on this phone.",
})
texts({
    1200001: "欢迎！请使用微信或QQ登录，也可以游客身份游戏。游客的进度只保存在本机。",
}, "zh")

# The phone and identity-card binding forms

sheet("ui_binding_bg", {
    # The fields' slots; the edit boxes over them are see-through. The identity number's slot holds 18 digits as
    # its label shows them, right of the box.
    "ui_binding_bg.png": panel(560, 560, "parchment").add(plate(289, 46, "white"), 59, 185)
    .add(plate(129, 46, "white"), -26, 129),
    "ui_binding_bg2.png": panel(560, 620, "parchment").add(plate(176, 46, "white"), -1, 243)
    .add(plate(294, 46, "white"), 58, 190).add(plate(94, 46, "white"), -30, 135),
})
sheet("ui_binding_btn", {
    "ui_binding_btn_validate.png": button(150, 48, "green", "Get code"),
    "ui_binding_btn_validate_disable.png": button(150, 48, "slate", "Wait…"),
    "ui_binding_btn_confirm.png": button(200, 64, "green", "Confirm"),
    "ui_binding_btn_confirm1.png": button(200, 64, "green", "Confirm"),
    "ui_binding_btn_next.png": button(200, 64, "slate", "Later"),
})
texts({
    1200005: "Phone",
    1200008: "Code",
    1200009: "We send a code by text message to the number you enter. Binding a phone keeps your account safe, "
             "and the first binding is rewarded with 1000 diamonds.",
    1200011: "Phone bound",
    1200012: "Name",
    1200013: "ID card",
    1200014: "Your real name and identity card number are checked with the publisher. The code goes to the phone "
             "bound to your account.",
})
texts({
    1200005: "手机号",
    1200008: "验证码",
    1200009: "我们会向你填写的号码发送短信验证码。绑定手机可保护账号安全，首次绑定奖励1000钻石。",
    1200011: "绑定成功",
    1200012: "姓名",
    1200013: "身份证",
    1200014: "你的姓名和身份证号将交由发行商核验，验证码将发送到账号已绑定的手机。",
}, "zh")

# The sign-in panel of one channel

sheet("ui_riru_signin.plist", {
    # Tall enough that the sign-in button stays clear of the line of text above it, and narrow enough to leave room on
    # both sides for the tap that closes it.
    "ui_4399_banner_flag.png": panel(560, 1080, "blue"),
    "ui_4399_frame.png": plate(110, 34, "leather"),
    "4399_btn_Sign.png": button(150, 44, "orange", "📅 Sign in"),
    "4399_btn_exchange.png": button(180, 60, "green", "🎁 Redeem"),
})
