-- Usage events kept without an account, by time, so that the ones of the last minute are counted quickly.
CREATE INDEX events_without_student ON events (happened) WHERE student IS NULL;
