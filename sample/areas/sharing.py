"""Sharing the game and what a share pays."""

from kit import *

texts({
    521001: "I am going down the stairs of Tolm. How deep can you go?",
    521002: "Monsters, chests and a town that never sleeps: come and play Tolm with me.",
    521003: "My hero just found a golden sword in Tolm. Your turn!",
    521004: "Every floor of Tolm is new. Join me in the dungeon.",
    521005: "I have a pet, a house and a crack full of monsters. Try Tolm!",
    521006: "Tolm: a dungeon crawler to carry in your pocket.",
    700022: "Thank you for sharing!",
    700023: "The share did not go through.",
    700059: "Thank you for sharing! Here are %d diamonds; share again tomorrow for %d more.",
    700061: "WeChat is not installed on this device.",
})
