# Read by ctest after the test list is discovered: the journeys and the stress tests play the real
# scenes for a minute or more each, so they are started first and the quick tests fill the gaps
# around them instead of leaving the slowest for last.
set(rw_long_test_pattern "Journey|StoredTextMutation|PreferenceKill|SquadLoss|SpawnGround|UpgradeInBattle|Monkey|AutoPlayer|GameSounds|BattleMix")
foreach(rw_test IN LISTS ringward_tests_TESTS)
    if(rw_test MATCHES "${rw_long_test_pattern}")
        set_tests_properties("${rw_test}" PROPERTIES COST 100)
    endif()
endforeach()
