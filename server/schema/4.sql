-- The replies given to saves that a device may send again when it heard no reply, by the id that the device gave each
-- save and the key that sent it. A save that comes again is answered from here and changes nothing. A device sends
-- its saves one after the other, so the one it sends again is its newest: only each key's newest few are kept.
CREATE TABLE save_replies (
    id INTEGER PRIMARY KEY,
    key INTEGER NOT NULL REFERENCES device_keys ON DELETE CASCADE,
    save TEXT NOT NULL,
    status INTEGER NOT NULL,
    type TEXT NOT NULL,
    body TEXT NOT NULL,
    answered INTEGER NOT NULL,
    UNIQUE (key, save)
);
CREATE INDEX save_replies_by_key ON save_replies (key);
