-- Times are seconds since 1970, days are Julian day numbers, and an unset text is ''.

-- The accounts under one number share its diamonds, since the user record carries one balance for all of them.
CREATE TABLE phones (
    id INTEGER PRIMARY KEY,
    number TEXT UNIQUE,
    social_id TEXT UNIQUE,
    payout_number TEXT NOT NULL DEFAULT '',
    diamonds INTEGER NOT NULL DEFAULT 0 CHECK (diamonds >= 0)
);

CREATE TABLE devices (
    phone INTEGER NOT NULL REFERENCES phones,
    device TEXT NOT NULL,
    PRIMARY KEY (phone, device)
) WITHOUT ROWID;

CREATE TABLE codes (
    phone INTEGER NOT NULL REFERENCES phones,
    device TEXT NOT NULL,
    salt TEXT NOT NULL,
    digest TEXT NOT NULL,
    expires INTEGER NOT NULL,
    tries INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (phone, device)
) WITHOUT ROWID;

CREATE TABLE students (
    id INTEGER PRIMARY KEY,
    phone INTEGER NOT NULL REFERENCES phones,
    role TEXT NOT NULL CHECK (role IN ('Student', 'TuitionStudent', 'Teacher')),
    expert INTEGER NOT NULL DEFAULT 0,
    teacher INTEGER REFERENCES students,
    name TEXT NOT NULL DEFAULT '',
    shown_name TEXT AS (iif(name = '', 'Student', name)),
    first_name TEXT NOT NULL DEFAULT '',
    gender TEXT NOT NULL DEFAULT '',
    parent_type TEXT NOT NULL DEFAULT '',
    picked_class TEXT NOT NULL DEFAULT '0',
    stated_class TEXT NOT NULL DEFAULT '',
    own_class TEXT AS (iif(stated_class = '', picked_class, stated_class)),
    school TEXT NOT NULL DEFAULT '',
    state TEXT NOT NULL DEFAULT '',
    city TEXT NOT NULL DEFAULT '',
    board TEXT NOT NULL DEFAULT '',
    centre TEXT NOT NULL DEFAULT '',
    centre_location TEXT NOT NULL DEFAULT '',
    locks_topics INTEGER NOT NULL DEFAULT 0,
    coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
    referral_code TEXT UNIQUE,
    messenger_number TEXT NOT NULL DEFAULT '',
    app_version TEXT NOT NULL DEFAULT '',
    push_token TEXT NOT NULL DEFAULT '',
    has_posted INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX students_by_phone ON students (phone);
CREATE INDEX students_by_teacher ON students (teacher) WHERE teacher IS NOT NULL;

CREATE TABLE progress (
    student INTEGER NOT NULL REFERENCES students,
    topic INTEGER NOT NULL,
    levels INTEGER NOT NULL DEFAULT 0,
    white_score INTEGER NOT NULL DEFAULT 0,
    target INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (student, topic)
) WITHOUT ROWID;
CREATE INDEX progress_by_level ON progress (topic, levels);

CREATE TABLE belts (
    id INTEGER PRIMARY KEY,
    student INTEGER NOT NULL REFERENCES students,
    topic INTEGER NOT NULL,
    belt INTEGER NOT NULL,
    class TEXT NOT NULL,
    earned INTEGER NOT NULL,
    UNIQUE (student, topic, belt)
);
CREATE INDEX belts_by_class ON belts (class);

-- Each student's best on each leaderboard. The place is a copy, so that a rank is counted from an index alone.
CREATE TABLE scores (
    board TEXT NOT NULL,
    student INTEGER NOT NULL REFERENCES students,
    score INTEGER NOT NULL,
    state TEXT NOT NULL,
    city TEXT NOT NULL,
    PRIMARY KEY (student, board)
) WITHOUT ROWID;
CREATE INDEX scores_in_city ON scores (board, state, city, score);
CREATE INDEX scores_in_state ON scores (board, state, score);
CREATE INDEX scores_in_nation ON scores (board, score);
CREATE TRIGGER scores_follow_student AFTER UPDATE OF state, city ON students BEGIN
    UPDATE scores SET state = new.state, city = new.city WHERE student = new.id;
END;

CREATE TABLE daily_contests (
    day INTEGER NOT NULL,
    student INTEGER NOT NULL REFERENCES students,
    status TEXT NOT NULL,
    score INTEGER NOT NULL,
    PRIMARY KEY (day, student)
) WITHOUT ROWID;

CREATE TABLE purchases (
    id INTEGER PRIMARY KEY,
    student INTEGER NOT NULL REFERENCES students,
    gift INTEGER NOT NULL,
    recipient INTEGER NOT NULL,
    price INTEGER NOT NULL,
    bought INTEGER NOT NULL
);
CREATE INDEX purchases_by_gift ON purchases (gift);
CREATE INDEX purchases_by_student ON purchases (student);

CREATE TABLE redemptions (
    id INTEGER PRIMARY KEY,
    phone INTEGER NOT NULL REFERENCES phones,
    diamonds INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    ordered INTEGER NOT NULL
);
CREATE INDEX redemptions_by_phone ON redemptions (phone);

CREATE TABLE referrals (
    student INTEGER PRIMARY KEY REFERENCES students,
    owner INTEGER NOT NULL REFERENCES students,
    diamonds INTEGER NOT NULL,
    entered INTEGER NOT NULL
);
CREATE INDEX referrals_by_owner ON referrals (owner);

-- `belts` and `medals` count from White and from Bronze; 0 asks for none.
CREATE TABLE tasks (
    id INTEGER PRIMARY KEY,
    student INTEGER NOT NULL REFERENCES students,
    kind TEXT NOT NULL CHECK (kind IN ('topic', 'chapter')),
    item INTEGER NOT NULL,
    belts INTEGER NOT NULL,
    medals INTEGER NOT NULL,
    UNIQUE (student, kind, item)
);

CREATE TABLE reactions (
    kind TEXT NOT NULL,
    item INTEGER NOT NULL,
    student INTEGER NOT NULL REFERENCES students,
    reaction INTEGER NOT NULL,
    PRIMARY KEY (kind, item, student)
) WITHOUT ROWID;

CREATE TABLE counters (
    kind TEXT NOT NULL,
    item INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (kind, item)
) WITHOUT ROWID;

-- What students wrote or asked for, and below it what they did. `details` is a JSON object.
CREATE TABLE messages (
    id INTEGER PRIMARY KEY,
    student INTEGER NOT NULL REFERENCES students,
    kind TEXT NOT NULL,
    details TEXT NOT NULL,
    sent INTEGER NOT NULL
);
CREATE INDEX messages_by_student ON messages (student, kind);

CREATE TABLE events (
    id INTEGER PRIMARY KEY,
    student INTEGER,
    kind TEXT NOT NULL,
    details TEXT NOT NULL,
    happened INTEGER NOT NULL
);
