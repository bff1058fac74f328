-- A key that its device has not yet shown, and the account that the sign-in which gave it made: should that reply be
-- lost, the device's next sign-in is still the sign-up it was. Keys given before this was kept count as shown.
ALTER TABLE device_keys ADD COLUMN shown INTEGER NOT NULL DEFAULT 1;
ALTER TABLE device_keys ADD COLUMN signed_up INTEGER;

-- The codes sent to each number, so that only a few go out in ten minutes whoever asks for them.
CREATE TABLE codes_sent (
    phone INTEGER NOT NULL REFERENCES phones,
    sent INTEGER NOT NULL
);
CREATE INDEX codes_sent_by_phone ON codes_sent (phone, sent);
