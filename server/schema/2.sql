-- How many students hold each score on each leaderboard, in each area a rank is counted in, so that a rank is summed
-- from the scores above it rather than counted from every player. The area is the nation ('', ''), a state
-- (state, ''), a city of a state (state, city) or, for a student who has named no state, a city of that name in any
-- state ('', city). A student is tallied in each of these that their own state and city name.
CREATE TABLE score_tallies (
    board TEXT NOT NULL,
    state TEXT NOT NULL,
    city TEXT NOT NULL,
    score INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (board, state, city, score)
) WITHOUT ROWID;

INSERT INTO score_tallies SELECT board, '', '', score, count(*) FROM scores GROUP BY board, score;
INSERT INTO score_tallies
    SELECT board, state, '', score, count(*) FROM scores WHERE state != '' GROUP BY board, state, score;
INSERT INTO score_tallies
    SELECT board, state, city, score, count(*) FROM scores WHERE state != '' AND city != ''
    GROUP BY board, state, city, score;
INSERT INTO score_tallies
    SELECT board, '', city, score, count(*) FROM scores WHERE city != '' GROUP BY board, city, score;

-- Each change of a score passes through here as one student more or fewer with a score in a place.
CREATE TABLE score_changes (
    board TEXT NOT NULL,
    score INTEGER NOT NULL,
    state TEXT NOT NULL,
    city TEXT NOT NULL,
    players INTEGER NOT NULL
);

CREATE TRIGGER score_changes_tallied AFTER INSERT ON score_changes BEGIN
    INSERT INTO score_tallies (board, state, city, score, players)
        SELECT new.board, state, city, new.score, new.players FROM (
            SELECT '' AS state, '' AS city
            UNION ALL SELECT new.state, '' WHERE new.state != ''
            UNION ALL SELECT new.state, new.city WHERE new.state != '' AND new.city != ''
            UNION ALL SELECT '', new.city WHERE new.city != '')
        WHERE true
        ON CONFLICT DO UPDATE SET players = players + excluded.players;
    -- Only a tally that was just counted down can be empty.
    DELETE FROM score_tallies
        WHERE new.players < 0 AND board = new.board AND state IN ('', new.state) AND city IN ('', new.city)
            AND score = new.score AND players = 0;
    DELETE FROM score_changes;
END;

-- A score is replaced by an update, never by REPLACE, whose deletions would pass these by.
CREATE TRIGGER scores_tallied AFTER INSERT ON scores BEGIN
    INSERT INTO score_changes VALUES (new.board, new.score, new.state, new.city, 1);
END;

CREATE TRIGGER scores_untallied AFTER DELETE ON scores BEGIN
    INSERT INTO score_changes VALUES (old.board, old.score, old.state, old.city, -1);
END;

CREATE TRIGGER scores_retallied AFTER UPDATE OF board, score, state, city ON scores BEGIN
    INSERT INTO score_changes VALUES (old.board, old.score, old.state, old.city, -1);
    INSERT INTO score_changes VALUES (new.board, new.score, new.state, new.city, 1);
END;
