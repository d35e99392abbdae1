"""Texts of the exit question, rewards, cloud saves, update prompts and coupons."""

from kit import *

texts({
    260007: "%d left",
    521176: "%d days left",
    700024: "There is no save in your cloud account.",
    700065: ", the dungeon is waiting for you!",
    700066: "You received %d diamonds.",
    700070: "A new version is available. Update now?",
    700090: "Leave the game?",
    700091: "The save could not be uploaded.",
    700092: "The save could not be downloaded.",
    700100: "This version is out of date. Please update to go on playing.",
    700104: "The cloud service answered with error %d: %s",
    700145: "You do not have enough coupons. Visit the store?",
    700149: "Spend %d coupons?",
    700162: "Your bag is too full. Free %d more slots.",
    700170: "Nothing more can be saved on this device. Your game is kept as it was at its last save, and ends here.",
    700171: "This could not be saved, so nothing has changed. Please try again.",
    700191: "Your coupons are spent, but the game could not save what they bought. It will be yours the next time the game starts.",
    700193: "Another program is using the save just now, so nothing has changed. Please try again in a moment.",
    700195: "The game could not save what it brought up to date just now, so nothing has changed. You can play on: it will try again the next time the game starts.",
    700196: "No answer came from the coupon service. If it took your coupons, what they bought will be yours the next time the town opens.",
    700197: "No answer came from the coupon service, so this revival did not happen. If it took your coupons, they will come back the next time the town opens.",
    700198: "This is bought already. If the coupon service took its coupons, what they bought will be yours the next time the town opens.",
})
