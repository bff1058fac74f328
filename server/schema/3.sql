-- A device proves itself by a key of its own, which the server gives it once the device is admitted to a phone.
-- Only a digest of each key is kept.
CREATE TABLE device_keys (
    id INTEGER PRIMARY KEY,
    digest TEXT NOT NULL UNIQUE,
    device TEXT NOT NULL,
    issued INTEGER NOT NULL
);
CREATE INDEX device_keys_by_device ON device_keys (device);

-- The phones whose accounts a key opens.
CREATE TABLE key_phones (
    key INTEGER NOT NULL REFERENCES device_keys ON DELETE CASCADE,
    phone INTEGER NOT NULL REFERENCES phones,
    PRIMARY KEY (key, phone)
) WITHOUT ROWID;
CREATE INDEX key_phones_by_phone ON key_phones (phone);

-- A device admitted before keys existed is still unkeyed: its own random id earns it a key once, and then no more.
ALTER TABLE devices ADD COLUMN keyed INTEGER NOT NULL DEFAULT 0;

-- Wrong codes, counted for each phone whatever device tried them.
CREATE TABLE wrong_codes (
    phone INTEGER NOT NULL REFERENCES phones,
    tried INTEGER NOT NULL
);
CREATE INDEX wrong_codes_by_phone ON wrong_codes (phone, tried);
