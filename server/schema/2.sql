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

-- A score is replaced by an update, never by REPLACE, whose deletions would pass these by.
CREATE TRIGGER scores_tallied AFTER INSERT ON scores BEGIN
    INSERT INTO score_tallies (board, state, city, score, players)
        SELECT new.board, state, city, new.score, 1 FROM (
            SELECT '' AS state, '' AS city
            UNION ALL SELECT new.state, '' WHERE new.state != ''
            UNION ALL SELECT new.state, new.city WHERE new.state != '' AND new.city != ''
            UNION ALL SELECT '', new.city WHERE new.city != '')
        WHERE true
        ON CONFLICT DO UPDATE SET players = players + 1;
END;

CREATE TRIGGER scores_untallied AFTER DELETE ON scores BEGIN
    UPDATE score_tallies SET players = players - 1
        WHERE board = old.board AND score = old.score AND (state, city) IN (
            SELECT '', ''
            UNION ALL SELECT old.state, '' WHERE old.state != ''
            UNION ALL SELECT old.state, old.city WHERE old.state != '' AND old.city != ''
            UNION ALL SELECT '', old.city WHERE old.city != '');
    DELETE FROM score_tallies WHERE board = old.board AND score = old.score AND players = 0;
END;

CREATE TRIGGER scores_retallied AFTER UPDATE OF board, score, state, city ON scores BEGIN
    UPDATE score_tallies SET players = players - 1
        WHERE board = old.board AND score = old.score AND (state, city) IN (
            SELECT '', ''
            UNION ALL SELECT old.state, '' WHERE old.state != ''
            UNION ALL SELECT old.state, old.city WHERE old.state != '' AND old.city != ''
            UNION ALL SELECT '', old.city WHERE old.city != '');
    DELETE FROM score_tallies WHERE board = old.board AND score = old.score AND players = 0;
    INSERT INTO score_tallies (board, state, city, score, players)
        SELECT new.board, state, city, new.score, 1 FROM (
            SELECT '' AS state, '' AS city
            UNION ALL SELECT new.state, '' WHERE new.state != ''
            UNION ALL SELECT new.state, new.city WHERE new.state != '' AND new.city != ''
            UNION ALL SELECT '', new.city WHERE new.city != '')
        WHERE true
        ON CONFLICT DO UPDATE SET players = players + 1;
END;
