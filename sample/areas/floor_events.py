"""The events that floors can get, and the rows from which a run draws them."""

from kit import *

table("tolmEvent.plist", {})
table("tolmEventCreate.plist", {})
